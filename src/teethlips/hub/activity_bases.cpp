#include "teethlips/hub/activity_bases.h"

#include <set>
#include <string>

#include "engine/core/statics.h"
#include "teethlips/hub/activity_steps.h"
#include "teethlips/hub/hub.h"

namespace teethlips {
namespace {

/// The hints of the tools taken in the present step, and how many steps have ended.
std::set<std::string, std::less<>> takenTools = Resettable(&takenTools);
int stepsEnded = Resettable(&stepsEnded);

}  // namespace

void ForgetTakenTools() {
    takenTools.clear();
    ++stepsEnded;
}

void BaseDrag::OnStart() {
    if (takenTools.contains(cues_.hint)) AskAgain();
}

void BaseDrag::AskAgain() {
    if (!cues_.hint.empty() && !IsDoomed())
        _askingAgain = WaitForHandIndication(*this, std::string(cues_.hint), cues_.hintWait);
}

void BaseDrag::OnPress() {
    if (LoadingCheck::isLoadingOpem) return;
    PlaySound(cues_.pressSound);
    PlaySound(cues_.heldSound);
    HideHint(cues_.hint);
    ShowHint(cues_.dragHint);
    if (!cues_.hint.empty()) takenTools.emplace(cues_.hint);
    _pressedInStep = stepsEnded;
    _isDragging = true;
    // Taken again before its hint came back, it needs none.
    _askingAgain.Stop();
    // A tool taken while it still slides stops where it is, and goes back there when let go.
    Tween::Kill(gameObject());
    _startPosition = gameObject().LocalPosition();
}

void BaseDrag::OnDrag() {
    if (LoadingCheck::isLoadingOpem || !Camera::Main()) return;
    gameObject().SetPosition({Input::PointerInWorld(), gameObject().Position().z});
}

void BaseDrag::OnRelease() {
    StopSound(cues_.heldSound);
    if (LoadingCheck::isLoadingOpem) return;
    HideHint(cues_.dragHint);
    if (_startPosition) Tween::LocalMove(gameObject(), *_startPosition, 0.1f);
    _isDragging = false;
    // Let go of with its work not done, the tool is still armed, and its hint comes back to show what is left; unless
    // its step ended while it was held.
    if (_pressedInStep == stepsEnded) AskAgain();
}

void WipingDrag::OnTriggerStay(Collider& other) {
    if (const auto target = other.gameObject().Get<ITriggerStay2D<>>())
        target->ITriggerStay(other.gameObject(), gameObject());
}

}  // namespace teethlips
