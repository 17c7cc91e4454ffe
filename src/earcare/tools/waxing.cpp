/*
 * Waxing has two stages: the player spreads wax with a brush, then the wax comes off.
 * WaxBrushController holds the shared first stage, from the dip in the box to PutAway, whose
 * callback opens the second. In WaxingController that is a strip pulled by holding the pointer
 * down, and the whole cycle repeats for further areas; in WaxingInsideEarController it is a stick,
 * a tool of its own. isWaxCreamDone tells the two stages apart when EndActivity is called.
 */
#include "earcare/tools/waxing.h"

#include "earcare/level_manager.h"
#include "earcare/pagecurl/waxing_animation.h"

namespace TrelvicNew {

// Dragging stays off until BecomeReady at the end, so touches cannot disturb the dip. Each wait
// matches the length of the moves started before it; a changed length must change in both places.
Routine WaxBrushController::StartWaxingBoxAnimation() {
    const auto& positions = *gameObject().GetInParents<WaxingPositionData>();
    FlyIn(gameObject(), ToolBerth());
    FlyIn(*waxBox, {positions.waxBoxDefaultPosition, positions.waxBoxStartPosition});
    ToolSounds().thingsGetInScene->Play();
    co_await Seconds(kBeat);

    Tween::LocalMove(gameObject(), positions.toolFirstAnimationPoint.position, kBeat);
    co_await Seconds(kBeat);

    Tween::LocalMove(gameObject(), positions.toolSecondAnimationPoint.position, kBeat);
    co_await Seconds(kBeat);

    AudioManager::Play("Wax Brush Dip");
    // Shown at the low point of the dip, so that the brush already carries wax when it rises.
    WaxOnBrush().SetActive(true);
    Tween::LocalMove(gameObject(), positions.toolFirstAnimationPoint.position, kBeat);
    co_await Seconds(kBeat);

    Tween::LocalMove(waxBox, positions.waxBoxDefaultPosition.position, kBeat);
    MoveAndTurn(gameObject(), positions.toolStartPosition);
    co_await Seconds(kBeat);

    BecomeReady();
}

// Stands in for the base EndActivity, which works only once and loads the next activity. Here the
// brush only leaves, so it can come back for another area.
void WaxBrushController::PutAway(Action<> then) {
    isDragEnable = false;
    SetHeld(false);
    FlyOut(gameObject(), ToolBerth()).SetDelay(_lingers).OnComplete([this, then] {
        // Set before the callback runs, so that the second stage finds the first one closed.
        isWaxCreamDone = true;
        EraseLines();
        ToolSounds().thingsGetOutScene->Play();
        then();
    });
}

// The markers follow currentCounter, so whoever moves on to another area must raise the counter
// before asking for them.
GameObject& WaxingTrigger::Markers() const {
    return *colliderParents.at(gameObject().GetInParents<WaxingController>()->currentCounter);
}

void WaxingController::OpenTargets() {
    OpenArea();
    Area().indication->SetActive(true);
}

void WaxingController::OpenArea() {
    waxingTrigger->Markers().SetActive(true);
    ShowLayer(*Area().waxLayer, MaskInteraction::VisibleInsideMask);
}

void WaxingController::EndActivity() {
    // Reached twice for an area: first when the wax is spread, which puts the brush away and lays
    // the strip, then from OnWaxAnimationCompleted, which finds isWaxCreamDone true and goes on
    // below.
    if (!isWaxCreamDone) return PutAway([this] { LayStrip(); });
    waxAnimation = false;
    WaitAndEndWaxingActivity();
}

void WaxingController::LayStrip() {
    waxAnimation = true;
    waxingTrigger->Markers().SetActive(false);
    Area().indication->SetActive(false);
    Area().waxHairLayer->SetActive(false);
    Area().waxHairMergeLayer->SetActive(true);
    Area().waxLayer->gameObject().SetActive(false);
}

// The pointer counts only between LayStrip, which raises waxAnimation, and the end of the pull,
// which lowers it. The animators are switched on by a press and off by a lift, so the player has
// to hold on to keep pulling.
void WaxingController::OnUpdate() {
    if (!waxAnimation) return;
    if (Input::PointerWentDown()) SetPulling(true);
    if (Input::PointerWentUp()) SetPulling(false);
}

void WaxingController::SetPulling(bool pulling) const {
    SetAnimated(*Area().waxHairMergeLayer, pulling);
    SetAnimated(Area().waxLayer->gameObject(), pulling);
    SetAnimated(*Area().waxMaskLayer, pulling);
}

Routine WaxingController::WaitAndEndWaxingActivity() {
    constexpr std::string_view kCarryOff = "Move Wax Merge Layer";
    // A mask layer without this tween is passed over, and the wait below is the same.
    if (AuthoredTween::Has(*Area().waxMaskLayer, kCarryOff)) AuthoredTween::Restart(Area().waxMaskLayer, kCarryOff);
    co_await Seconds(1);

    Area().waxHairMergeLayer->SetActive(false);
    co_await Seconds(0.1f);

    // totalCounter is the full number of areas: with two, the first pull gives 1 and repeats, the
    // second gives 2 and loads the next activity.
    if (++currentCounter >= totalCounter) {
        LogCompletion();
        LevelManager::Instance->CheckAndLoadNextActivity();
        co_return;
    }
    Log::Debug("Repeat Activity");
    // Lowered again so that the next EndActivity puts the brush away instead of ending an area
    // that has not been pulled.
    isWaxCreamDone = false;
    Tween::LocalMove(gameObject(), ToolBerth().rest.position, kBeat);
    co_await Seconds(kBeat);

    OpenArea();
    // Given back only after the brush has arrived and the new area is open.
    isDragEnable = true;
    // This area has no hint of its own: a brush left lying shows the sweep over it after the usual while.
    RemindLater();
}

void WaxingAnimationEvent::OnWaxAnimationCompleted() {
    AudioManager::Play("Wax Remove");
    if (const auto curl = gameObject().Get<WaxingAnimation>()) curl->SetEnabled(false);
    FindComponent<WaxingController>()->EndActivity();
}

void WaxingInsideEarController::OpenTargets() {
    const auto& canal = WaxingInsideEarData::Instance->waxData;
    waxingInsideEarTrigger->colliderParents->SetActive(true);
    ShowLayer(*canal.waxLayer, MaskInteraction::VisibleInsideMask);
    canal.indication->SetActive(true);
}

void WaxingInsideEarController::EndActivity() {
    // Once the brush is away, further calls do nothing; from then on the stick's trigger ends the
    // activity.
    if (isWaxCreamDone) return;
    PutAway([this] {
        const auto& canal = WaxingInsideEarData::Instance->waxData;
        canal.indication->SetActive(false);
        // Without mask interaction the wax shows whole, whatever the mask covers.
        canal.waxLayer->maskInteraction = MaskInteraction::None;
        waxStick->SetActive(true);
    });
}

// The stick shares its position data with the brush, so without this override it would fly to the
// brush's berth.
Berth WaxingStickController::ToolBerth() const {
    const auto& positions = *gameObject().GetInParents<WaxingInsideEarPositionData>();
    return {positions.waxStickDefaultPosition, positions.waxStickStartPosition};
}

Routine WaxingStickTrigger::StartActivity(GameObject& other) {
    const auto& positions = Positions<WaxingInsideEarPositionData>();
    auto& stick = Tool<WaxingStickController>();
    MoveAndTurn(ToolObject(), positions.waxStickAnimation.firstPosition);
    co_await Seconds(kBeat);

    MoveAndTurn(ToolObject(), positions.waxStickAnimation.secondPosition);
    co_await Seconds(kBeat);

    SetAnimated(ToolObject(), true);
    AudioManager::Play("Scrubber");
    // From here on the target moves with the stick, until Drop frees it.
    other.SetParent(ToolObject());
    co_await Seconds(3);

    AudioManager::Stop("Scrubber");
    SetAnimated(ToolObject(), false);
    stick.waxStick->maskInteraction = MaskInteraction::None;
    stick.waxStick->sprite = stick.waxStickSprite;
    WaxingInsideEarData::Instance->waxData.waxLayer->gameObject().SetActive(false);
    WaxingInsideEarData::Instance->waxData.waxHairLayer->SetActive(false);
    Tween::LocalMove(ToolObject(), positions.waxStickAnimation.firstPosition.position, kBeat);
    co_await Seconds(kBeat);

    AudioManager::Play("Wax Remove");
    BringForward(other);
    Tween::LocalMove(ToolObject(), positions.toolStartPosition.position, kBeat);
    co_await Seconds(kBeat);

    EndTweezerTriggerActivity(other, ToolObject());
}

void WaxingStickTrigger::EndTweezerTriggerActivity(GameObject& other, GameObject& tool) {
    // Dropped before the stick is sent off, so that it falls by itself instead of flying out with
    // the stick.
    Drop(other);
    Straighten(tool);
    Tool().EndActivity();
}

}  // namespace TrelvicNew
