/*
 * A tool's course runs from StartActivity, which flies it in, through BecomeReady, which opens the
 * targets and allows dragging, to EndActivity, which flies it out and asks the level manager for
 * the next activity. In between, a press arms the tip's trigger and a release disarms it.
 * isDragEnable is the gate they share: TargetTrigger lowers it while a sequence moves the tool,
 * and the sequence must raise it again or end the activity. The free functions are the moves,
 * sounds and touch checks that the tools have in common.
 */
#include "earcare/tools/tool.h"

#include <algorithm>

#include "earcare/level_manager.h"
#include "frame/scene/loading_check.h"

namespace TrelvicNew {

bool ToolController::TakesTouches() const { return isDragEnable && !LoadingCheck::isLoadingOpem; }

void ToolController::Arm(bool armed) const { gameObject().GetInChildren<ToolContact>()->isTriggerEnable = armed; }

void ToolController::OnPress() {
    if (!TakesTouches()) return;
    SetHeld(true);
    ForgetReminder();
    indication->SetActive(false);
    Arm(true);
    Drag::OnPress();
}

void ToolController::OnDrag() {
    if (TakesTouches()) Drag::OnDrag();
}

void ToolController::OnRelease() {
    // If a target has just taken the tool, the finger's release is ignored; otherwise it would
    // throw the tool back to its rest in the middle of the sequence.
    if (!TakesTouches()) return;
    SetHeld(false);
    Arm(false);
    gameObject().SetLocalPosition(ToolBerth().rest.position);
    RemindLater();
}

void ToolController::RemindLater() {
    // A pending reminder is dropped first, so that quick let-goes do not pile up several.
    ForgetReminder();
    if (!_remindsAfterLetGo) return;
    CallAfter(
        kHintAgainAfter,
        [this] {
            // Tested when the call comes due, not when it is made, since the tool may have been
            // locked or ended in the meantime.
            if (TakesTouches() && !_ended && indication) indication->SetActive(true);
        },
        kReminder);
}

void ToolController::StartActivity() {
    FlyIn(gameObject(), ToolBerth()).OnComplete([this] {
        if (_swishes) ToolSounds().thingsGetInScene->Play();
        BecomeReady();
    });
}

void ToolController::BecomeReady() {
    indication->SetActive(true);
    OpenTargets();
    Log::Debug("{} Activity is Started", _activity);
    isDragEnable = true;
}

void ToolController::LogCompletion() const { Log::Debug("{} Activity is Completed", _activity); }

void ToolController::EndActivity() {
    // The flag is set and read in one step, so a second call cannot fly the tool out twice or skip
    // an activity.
    if (std::exchange(_ended, true)) return;
    ForgetReminder();
    LogCompletion();
    isDragEnable = false;
    // Done for a tool that is still under the finger: with dragging off, its OnRelease returns
    // early and would not stop the effects.
    SetHeld(false);
    FlyOut(gameObject(), ToolBerth()).SetDelay(_lingers).OnComplete([this] {
        if (_swishes) ToolSounds().thingsGetOutScene->Play();
        OnGone();
        LevelManager::Instance->CheckAndLoadNextActivity();
    });
}

void TargetTrigger::OnTriggerEnter(Collider& other) {
    if (!Accepts(other)) return;
    // Disarmed before the work begins, so that the tip can pass over other targets during the
    // sequence without starting another one. The next accepted press arms it again.
    isTriggerEnable = false;
    Tool().isDragEnable = false;
    other.SetEnabled(false);
    // Only the collider goes; the object itself stays and is handed to Work.
    Destroy(other);
    Work(other.gameObject());
}

Tween TargetTrigger::ReturnTool() const {
    return Tween::LocalMove(ToolObject(), Tool().ToolBerth().rest.position, kBeat);
}

Tween FlyIn(GameObject& object, const Berth& berth) {
    // Put at the far berth first, so the flight starts there wherever the object was.
    object.SetLocalPosition(berth.away.position);
    return Tween::LocalMove(object, berth.rest.position, kBeat).SetEase(Ease::OutBack);
}

Tween FlyOut(GameObject& object, const Berth& berth) {
    return Tween::LocalMove(object, berth.away.position, kBeat).SetEase(Ease::OutBack);
}

void MoveAndTurn(GameObject& object, const Pose& to) {
    Tween::LocalMove(object, to.position, kBeat);
    Tween::LocalRotate(object, {0, 0, to.angle}, kBeat);
}

void Straighten(GameObject& tool) { Tween::LocalRotate(tool, {}, 0.1f); }

void MoveCamera(Vec3 position, float size, Ease ease) {
    const Handle<Camera> camera = Camera::Main();
    Tween::CameraSize(camera, size, kBeat).SetEase(ease);
    // Only x and y are taken from the position. For (1, 2, 0) and a camera at z -10, the camera
    // goes to (1, 2, -10) and keeps its depth.
    Tween::LocalMove(camera->gameObject(), {position.xy(), camera->gameObject().LocalPosition().z}, kBeat)
        .SetEase(ease);
}

void Drop(GameObject& item) {
    // Freed from its parent first, so it no longer follows the tool and the fall to -50 is
    // measured in the scene.
    item.SetParent(nullptr);
    Tween::LocalMoveY(item, -50, 1).OnComplete([&item] { item.SetActive(false); });
}

void BringForward(GameObject& item) {
    if (const auto sprite = item.Get<SpriteRenderer>()) sprite->sortingOrder = kCarriedOrder;
}

void SetTouchable(GameObject& target, bool touchable) {
    if (const auto collider = target.Get<Collider>()) collider->SetEnabled(touchable);
}

void SetAnimated(GameObject& object, bool running) {
    if (const auto animator = object.Get<Animator>()) animator->SetEnabled(running);
}

// With no touches listed, all_of is true for the empty range, so the S key decides. A single touch
// that is not over is enough to return true.
bool SqueezeRequested() {
    // A touch is still listed in the frame in which it ends, and the one that pressed Next must not squeeze.
    if (std::ranges::all_of(Input::Touches(), &Touch::IsOver)) return Input::KeyWentDown(Key::S);
    Log::Debug("detecting.");
    Log::Debug("fingers are close to each other.");
    return true;
}

EarCategoryAudioData& ToolSounds() { return EarCategoryAudioManager::Instance->noseCategoryAudioData; }
void SetPlaying(Handle<AudioSource> source, bool playing) { playing ? source->Play() : source->Stop(); }
void SetPlaying(std::string_view namedSound, bool playing) {
    playing ? AudioManager::Play(namedSound) : AudioManager::Stop(namedSound);
}

}  // namespace TrelvicNew
