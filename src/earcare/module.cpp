/*
 * Lets a tool be dragged by the pointer, and passes animation numbers on to animators. Drag
 * ignores presses and moves while the loading screen is up.
 */
#include "earcare/module.h"

#include "frame/scene/loading_check.h"

namespace TrelvicNew {

void Drag::OnPress() {
    if (LoadingCheck::isLoadingOpem) return;
    isDragging = true;
    startPosition = gameObject().LocalPosition();
    // The grab offset: an object at x = 5 grabbed at x = 3 keeps 2, so a pointer at 7 puts it at
    // 9.
    if (Camera::Main()) _offset = gameObject().Position() - Input::PointerInWorld();
}

void Drag::OnDrag() {
    if (LoadingCheck::isLoadingOpem || !isDragging || !Camera::Main()) return;
    gameObject().SetPosition(Input::PointerInWorld() + _offset.xy());
}

void Drag::OnRelease() {
    if (LoadingCheck::isLoadingOpem) return;
    isDragging = false;
    gameObject().SetLocalPosition(startPosition);
}

void SendAnimation(Handle<Animator> animator, std::string_view parameter, EarsAnimations value) {
    if (!animator) return;
    Log::Debug("{}", static_cast<int>(value));
    animator->SetInteger(parameter, static_cast<int>(value));
}

void AnimateEar(EarsAnimations value) {
    // A level whose ear has no animator controller is simply left still.
    if (EarAnimatorController::Instance) EarAnimatorController::Instance->PlayEarAnimation(value);
}

}  // namespace TrelvicNew
