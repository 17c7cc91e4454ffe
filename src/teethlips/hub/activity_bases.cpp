#include "teethlips/hub/activity_bases.h"

#include "teethlips/hub/hub.h"

namespace teethlips {

void BaseDrag::OnPress() {
    if (LoadingCheck::isLoadingOpem) return;
    PlaySound(cues_.pressSound);
    PlaySound(cues_.heldSound);
    HideHint(cues_.hint);
    ShowHint(cues_.dragHint);
    _isDragging = true;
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
}

void WipingDrag::OnTriggerStay(Collider& other) {
    if (const auto target = other.gameObject().Get<ITriggerStay2D<>>())
        target->ITriggerStay(other.gameObject(), gameObject());
}

}  // namespace teethlips
