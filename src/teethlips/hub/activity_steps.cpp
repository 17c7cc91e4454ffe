/*
 * Carries out the common moves of an activity, mostly by raising Hub events for movement, camera
 * and hints. Delayed hints are also kept in a shared list, so that the end of a step can stop or
 * hide them together. ReportNextActivity closes a step: it clears those hints before it reports
 * the change.
 */
#include "teethlips/hub/activity_steps.h"

#include <vector>

#include "engine/core/statics.h"
#include "frame/levels/level_data.h"
#include "services/analytics/firebase_event_controller.h"
#include "teethlips/hub/activity_bases.h"

namespace teethlips {
namespace {

/// A hint asked for after a delay in the present step.
struct HintToCome {
    std::string id;
    Routine showing;
};
std::vector<HintToCome> hintsToCome = Resettable(&hintsToCome);

// The id is taken by value so that the coroutine keeps its own copy across the wait; a view could
// dangle by then.
Routine ShowHintAfter(Component& /*owner*/, std::string id, float seconds) {
    co_await Seconds(seconds);
    ShowHint(id);
}

void Glide(Movement movement, Handle<GameObject> object, Vec3 to, Action<> then) {
    // The x value also travels alone, for moves along one axis: MoveToX with 3 sends both {3, 0}
    // and 3.
    Hub::OnMovementManagerEvent(movement, object, to, to.x, 0.5f, 0, Ease::Linear, std::move(then));
}

}  // namespace

void ReportFirstActivity(int counter) { FirebaseEventController::ActivityStarted(LevelData::ShownNumber(), counter); }

void ReportNextActivity(int& counter) {
    EndStepHints();
    FirebaseEventController::ActivityCompleted(LevelData::ShownNumber(), counter);
    // Counts on before reporting, in the caller's own variable: from 2, activity 2 is completed
    // and 3 is started.
    FirebaseEventController::ActivityStarted(LevelData::ShownNumber(), ++counter);
}

Routine WaitForHandIndication(Component& owner, std::string id, float seconds) {
    const Routine showing = ShowHintAfter(owner, id, seconds);
    // The id may be moved only now, after the routine has been given its copy. List and caller
    // both get the routine, so a BaseDrag can stop it on a press and EndStepHints at the end of
    // the step.
    hintsToCome.push_back({std::move(id), showing});
    return showing;
}

void EndStepHints() {
    // Also raises the step count, so a tool still held does not ask for itself again when
    // released.
    ForgetTakenTools();
    // The list is emptied before the loop, so a hint added meanwhile lands in the new list.
    for (const HintToCome& hint : std::exchange(hintsToCome, {})) {
        hint.showing.Stop();
        // Done for each entry, since the list does not record which hints have appeared.
        HideHint(hint.id);
    }
}

void BringIn(Component& owner, Handle<GameObject> tool, std::string_view tweenId, std::string_view hint) {
    AuthoredTween::Restart(tool, tweenId);
    WaitForHandIndication(owner, std::string(hint));
}

void MoveTo(Handle<GameObject> object, Vec3 position, Action<> then) {
    Glide(Movement::LocalMove, object, position, then);
}
void MoveToX(Handle<GameObject> object, float x, Action<> then) { Glide(Movement::LocalMoveX, object, {x, 0}, then); }
void TurnTo(Handle<GameObject> object, Vec3 euler, Action<> then) {
    Glide(Movement::LocalRotation, object, euler, then);
}
void ScaleTo(Handle<GameObject> object, Vec3 scale, Action<> then) { Glide(Movement::Scale, object, scale, then); }

void LookAt(Vec3 position, float size, float seconds, Action<> then) {
    Hub::OnMoveCameraTransitionEvent(position, seconds);
    // Position and zoom are separate events of equal length; only the zoom carries the callback,
    // so it is not handed over twice.
    Hub::OnCameraTransitionEvent(size, seconds, 0, std::move(then));
}

void ShowFullView(float seconds, Action<> then) { LookAt({0, 0, -10}, 5, seconds, std::move(then)); }

void TiltCamera(Vec3 euler, float seconds) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    if (seconds > 0) {
        Tween::LocalRotate(camera->gameObject(), euler, seconds);
    } else {
        camera->gameObject().SetLocalEuler(euler);
    }
}

void RunAnimator(Handle<GameObject> object, std::string_view state) {
    Animator& animator = object->GetOrAdd<Animator>();
    // Enabled before playing, since HaltAnimator may have switched it off.
    animator.SetEnabled(true);
    if (!state.empty()) animator.Play(state);
}

void HaltAnimator(Handle<GameObject> object) { object->GetOrAdd<Animator>().SetEnabled(false); }

}  // namespace teethlips
