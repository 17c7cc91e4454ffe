/*
 * Implements the moves shared by the teeth activities: logging and hints for their managers,
 * picking up and dropping items, and scene changes under a black cover. Carry, Drop and IsTarget
 * work together, with the body that Drop adds marking an item as no longer a target.
 */
#include "teethlips/teeth/teeth_steps.h"

#include "frame/frame.h"

namespace teethlips {

TeethActivityManager::~TeethActivityManager() {
    if (!farewell_.empty()) Log::Debug("{}", farewell_);
}

const TeethTreatmentData& TeethActivityManager::Data() const { return TeethAndLipsGameManager.teethTreatmentData; }

void TeethActivityManager::Announce(std::string_view line) {
    ReportNextActivity(StaticScript::TeethActivityCounter);
    Log::Debug("{}", line);
}

void TeethActivityManager::WaitForHandIndication(std::string id, float seconds) {
    // The qualifier is needed because this method hides the free function of the same name.
    teethlips::WaitForHandIndication(TeethAndLipsGameManager, std::move(id), seconds);
}

Tween FadeSprite(Handle<GameObject> object, float alpha, float seconds) {
    return Tween::Fade(AddScript<SpriteRenderer>(object), Clamp01(alpha), seconds);
}

// Start the slide first, or the wait ends at once. The tool is held by reference and must outlive
// the wait.
Wait Arrival(GameObject& tool) {
    return Until([&tool] { return !Tween::IsTweening(tool); });
}

bool IsTarget(const Collider& touched, std::string_view tag) {
    const GameObject& object = touched.gameObject();
    return object.tag == tag && !object.Get<Body>();
}

void Carry(GameObject& item, GameObject& holder) {
    item.SetParent(holder);
    if (const auto renderer = item.Get<SpriteRenderer>()) renderer->sortingOrder = kCarriedOrder;
}

void Drop(GameObject& item, std::string tag) {
    item.SetParent(nullptr);
    ArmTarget(item, std::move(tag));
    AddScript<Body>(item).dynamic = true;
}

void ChangeBehindBlack(float seconds, Action<> inTheDark, Action<> then) {
    const TeethTreatmentData& data = TeethData();
    data.blackScreenObject->SetActive(true);
    // The actions are copied into the callback because it runs after this function has returned.
    // With `seconds` at 1, the swap comes at second 1 and `then` at second 2.
    Tween::Fade(data.blackImage, 1, seconds).OnComplete([=, &data] {
        inTheDark();
        Tween::Fade(data.blackImage, 0, seconds).OnComplete(then);
    });
}

void ShowOpenMouth() {
    TeethData().dirtyData.teethParent->SetActive(true);
    TeethData().dirtyData.dirtActivityParent->SetActive(true);
}

}  // namespace teethlips
