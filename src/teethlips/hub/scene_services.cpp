/*
 * Carries out what the activities ask for through the hub: sounds, hints, object tweens and camera
 * moves. Each service attaches its methods to the matching events in `OnEnable`, and the base
 * class takes them off on disable, so a request raised while a service is off is dropped, not
 * queued. Sounds and hints are looked up by id, and an unknown id has no effect. Movements become
 * tweens that run on after the call returns and report back through the callback.
 */
#include "teethlips/hub/scene_services.h"

#include "frame/audio/audio_manager.h"

namespace teethlips {
namespace {

// Starts the tween for the request and leaves the goal that doesn't apply unread. For example,
// `LocalMoveX` with `to` (3, 4) and `toOnAxis` 1.5 goes to x = 1.5 and ignores `to`.
Tween StartMovement(Movement movement, Handle<GameObject> target, Vec3 to, float toOnAxis, float duration) {
    switch (movement) {
        case Movement::LocalMove:
            return Tween::LocalMove(target, to, duration);
        case Movement::LocalMoveX:
            return Tween::LocalMoveX(target, toOnAxis, duration);
        case Movement::LocalMoveY:
            return Tween::LocalMoveY(target, toOnAxis, duration);
        case Movement::Scale:
            return Tween::Scale(target, to, duration);
        case Movement::ScaleX:
            return Tween::ScaleX(target, toOnAxis, duration);
        case Movement::ScaleY:
            return Tween::ScaleY(target, toOnAxis, duration);
        case Movement::LocalRotation:
            return Tween::LocalRotate(target, to, duration);
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {};
}

}  // namespace

void TeethAndLipsAudioManager::OnEnable() {
    subscriptions_.Add<&TeethAndLipsAudioManager::Play>(Hub::PlayAudioController, *this);
    subscriptions_.Add<&TeethAndLipsAudioManager::Stop>(Hub::StopAudioController, *this);
    subscriptions_.Add<&TeethAndLipsAudioManager::PlaySmallTaskCompleteAchievement>(Hub::SoundForSmallTaskEvent, *this);
}

// The mute check sits in the hub's raising function, ahead of this handler, so a direct call goes
// around it.
void TeethAndLipsAudioManager::Play(std::string_view id) {
    // A loop that is already playing would just go on.
    Stop(id);
    for (const AudioSourceData& sound : otherAudioSourceData) {
        // The loop goes on after a match, because every source with this id has to start.
        if (sound.id == id) sound.audioSource->Play();
    }
}

void TeethAndLipsAudioManager::Stop(std::string_view id) {
    for (const AudioSourceData& sound : otherAudioSourceData) {
        if (sound.id == id) sound.audioSource->Stop();
    }
}

// The only one of these three that is bound to a hub event; the other two have to be called
// directly.
void TeethAndLipsAudioManager::PlaySmallTaskCompleteAchievement() { PlayAnyOf(smallTaskAchievement); }
void TeethAndLipsAudioManager::PlayLevelCompleteAchievement() { PlayAnyOf(levelCompleteAchievement); }
void TeethAndLipsAudioManager::PlayButtonClick() { PlayAnyOf(buttonClickOrItemSelect); }

void TeethAndLipsIndicationManager::OnEnable() {
    subscriptions_.Add<&TeethAndLipsIndicationManager::PlayMultiSideIndication>(Hub::PlayMultiSideIndicationEvent,
                                                                                *this);
    subscriptions_.Add<&TeethAndLipsIndicationManager::StopMultiSideIndication>(Hub::StopMultiSideIndicationEvent,
                                                                                *this);
}

MultipleSideIndicationData TeethAndLipsIndicationManager::GetMultiSideIndicationData(std::string_view id) const {
    const auto found = std::ranges::find(multipleSideIndicationData, id, &MultipleSideIndicationData::id);
    // Returns a copy, so the caller holds no reference into the list. The empty record's handle is
    // what `Show` tests for.
    return found != multipleSideIndicationData.end() ? *found : MultipleSideIndicationData{};
}

void TeethAndLipsIndicationManager::Show(std::string_view id, bool shown) {
    const Handle<GameObject> hint = GetMultiSideIndicationData(id).indication;
    // An unknown id and a record without an object both end here, so an activity may ask for a
    // hint that the scene does not have.
    if (!hint) return;
    hint->SetActive(shown);
    // The animator is optional; a hint without one is simply shown or hidden.
    if (const auto animator = hint->Get<Animator>()) animator->SetEnabled(shown);
}

void TeethAndLipsMovementManager::OnEnable() {
    subscriptions_.Add<&TeethAndLipsMovementManager::MoveAndScale>(Hub::MovementManagerEvent, *this);
}

void TeethAndLipsMovementManager::MoveAndScale(Movement movement, Handle<GameObject> targetTransform,
                                               Vec3 targetPosition, float targetPositionXY, float duration, float delay,
                                               Ease ease, Action<> callBack) {
    const Tween tween = StartMovement(movement, targetTransform, targetPosition, targetPositionXY, duration);
    // The callback hangs on the tween, so when no tween is active it is not run at all.
    if (tween.IsActive()) tween.SetDelay(delay).SetEase(ease).OnComplete(std::move(callBack));
}

void TeethAndLipsCameraTransition::OnEnable() {
    subscriptions_.Add<&TeethAndLipsCameraTransition::MoveCameraToSpecificPosition>(Hub::MoveCameraTransitionEvent,
                                                                                    *this);
    subscriptions_.Add<&TeethAndLipsCameraTransition::CameraTransition>(Hub::CameraTransitionEvent, *this);
}

void TeethAndLipsCameraTransition::MoveCameraToSpecificPosition(Vec3 position, float duration, float delay,
                                                                Action<> onCompleteCallback) {
    // The whole vector is the goal, z included, so the position must carry the camera's own depth,
    // as the -10 in the position constants does.
    Tween::LocalMove(Camera::Main()->gameObject(), position, duration)
        .SetDelay(delay)
        .OnComplete(std::move(onCompleteCallback));
}

// Changes the size alone. Closing in on a spot takes this and the position move together, as two
// independent tweens with a callback each; give the continuation to just one of them if it must
// run once.
void TeethAndLipsCameraTransition::CameraTransition(float size, float duration, float delay,
                                                    Action<> onCompleteCallback) {
    Tween::CameraSize(Camera::Main(), size, duration).SetDelay(delay).OnComplete(std::move(onCompleteCallback));
}

}  // namespace teethlips
