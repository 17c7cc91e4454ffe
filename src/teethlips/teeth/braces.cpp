/*
 * Runs two steps: the braces go onto both rows of teeth with one shared tool, then a tap on each
 * wire threads it. The tool's contact is passed through an interface to the row it touched, and
 * both rows finish through one helper that plays the sound, parks the tool and counts the row in
 * the game state.
 */
#include "teethlips/teeth/braces.h"

#include "teethlips/teeth/teeth_steps.h"

namespace teethlips {
namespace {

// The row loses its box and its trigger, so it can be filled once. The tool is only switched off
// and parked off to the side, because BringInBraces wakes the same object for the other row.
void PlaceBraces(Component& trigger, GameObject& row, GameObject& tool, std::string_view sound) {
    PlaySound(sound);
    DestroyScript<BoxCollider>(row);
    Disarm<TeethBracesDrag>(tool);
    tool.SetActive(false).SetLocalPosition({-15, -1.831});
    ++Game().counterForBracesTeeth;
    RunAnimator(row);
    Destroy(trigger);
}

}  // namespace

void BringInBraces() {
    GameObject& tool = TeethData().bracesData.bracesTool->SetActive(true);
    Restart(tool, "Braces Come In");
    Arm<TeethBracesDrag>(tool);
}

void BracesManager::StartActivity() {
    Announce("Braces Activity is Started...");
    const BracesData& data = Data().bracesData;
    data.activityParent->SetActive(true);
    BringInBraces();
    WaitForHandIndication("Teeth Braces");
    // Both rows are armed together, so either can be filled first.
    ArmTarget<TeethBottomBracesTrigger>(data.bottomBracesParent);
    ArmTarget<TeethUpBracesTrigger>(data.upBracesParent);
}

void TeethBracesDrag::OnTriggerEnter(Collider& other) {
    GameObject& row = other.gameObject();
    // The return keeps one contact from filling two rows; an object with neither interface is
    // ignored.
    if (const auto bottom = row.Get<IBottomBracesEnter<>>()) return bottom->OnBottomBracesToolEnter(row, gameObject());
    if (const auto upper = row.Get<IUpBracesEnter<>>()) upper->OnUpBracesToolEnter(row, gameObject());
}

void TeethBottomBracesTrigger::OnBottomBracesToolEnter(GameObject& thisObject, GameObject& otherObject) {
    PlaceBraces(*this, thisObject, otherObject, "Lower Teeth Braces");
}

void TeethUpBracesTrigger::OnUpBracesToolEnter(GameObject& thisObject, GameObject& otherObject) {
    PlaceBraces(*this, thisObject, otherObject, "Upper Teeth Braces");
}

void BracesWireManager::StartActivity() {
    Announce("Braces Wire Activity is Started...");
    const WireBracesData& data = Data().wireBracesData;
    data.activityParent->SetActive(true);
    ArmTarget<BracesWireSwipe>(data.bottomBracesWire);
    ArmTarget<BracesWireSwipe>(data.upBracesWire);
    WaitForHandIndication("Teeth Braces Wire Upper");
    WaitForHandIndication("Teeth Braces Wire Bottom");
}

void BracesWireSwipe::OnPress() {
    if (LoadingCheck::isLoadingOpem) return;
    if (gameObject().name == kUpperWire) HideHint("Teeth Braces Wire Upper");
    if (gameObject().name == kBottomWire) HideHint("Teeth Braces Wire Bottom");
    PlaySound("Braces Wire");
    RunAnimator(gameObject());
}

}  // namespace teethlips
