/*
 * Pimples are squeezed here in two ways. With the needle, contact starts TweezerCheck, which
 * pierces the pimple and raises touchDetection; OnUpdate then waits for a squeeze, and
 * PusDetection clears the pimple and gives the needle back. Without a tool, PimplePinchController
 * goes down its list by itself: StartActivity shows a pimple, Squeeze clears it and calls
 * StartActivity for the next. Both ways lower the flag before the routine starts, because its
 * waits span many frames in which the touch may still be down.
 */
#include "earcare/tools/pimples.h"

#include "earcare/level_manager.h"
#include "earcare/tools/rub.h"

namespace TrelvicNew {

void PimplePopController::OpenTargets() {
    for (const auto& pimple : PimplePopData::Instance->pimplePopData) {
        SetTouchable(*pimple.pimpleLayer, true);
        pimple.otherIndication->SetActive(true);
    }
}

Routine PimplePopTrigger::TweezerCheck(GameObject& other) {
    // The touched object's grandparent carries the pimple's index as its name. It is kept in
    // _counter because the later squeeze may land anywhere and brings no target with it.
    _counter = other.Parent()->Parent()->NameAsIndex();
    const auto pimple = PimplePopData::Instance->pimplePopData.at(_counter);
    const auto markers = Positions<PimplePopPositionData>().pimplePopPosition.at(_counter);
    MoveCamera(markers.cameraPosition, markers.cameraSize);
    co_await Seconds(kBeat);

    pimple.otherIndication->SetActive(false);
    MoveAndTurn(ToolObject(), markers.firstPosition);
    co_await Seconds(kBeat);

    ToolSounds().pimpleSqueezeForBlackHead->Play();
    MoveAndTurn(ToolObject(), markers.secondPosition);
    co_await Seconds(kBeat);

    Tween::Scale(pimple.pimpleDotLayer, 1.0f, kBeat);
    MoveAndTurn(ToolObject(), markers.firstPosition);
    co_await Seconds(kBeat);

    EndPimplePopTriggerActivity(ToolObject());
}

// The needle stays locked from the contact until PusDetection has run, so the player can only
// squeeze now, not drag it to another pimple.
void PimplePopTrigger::EndPimplePopTriggerActivity(GameObject& tool) {
    Straighten(tool);
    touchDetection = true;
    PimplePopData::Instance->pimplePopData.at(_counter).pinchIndication->SetActive(true);
}

void PimplePopTrigger::OnUpdate() {
    if (!touchDetection || !SqueezeRequested()) return;
    touchDetection = false;
    PusDetection();
}

PimplePopData::PimplePopsData PimplePopTrigger::CounterCheck() const {
    const auto& pimple = PimplePopData::Instance->pimplePopData.at(_counter);
    pimple.pinchIndication->SetActive(false);
    return pimple;
}

Routine PimplePopTrigger::PusDetection() {
    const auto pimple = CounterCheck();
    Tween::Scale(pimple.pimpleDotLayer, 0.0f, kBeat);
    Tween::Scale(pimple.pimpleLayer, 0.0f, kBeat);
    Tween::Scale(pimple.dirtyLayer, 1.0f, kBeat).SetEase(Ease::OutBack);
    co_await Seconds(kBeat);

    const auto& positions = Positions<PimplePopPositionData>();
    MoveCamera(positions.defaultCameraPosition, positions.defaultCameraSize);
    Tween::Fade(pimple.dirtyLayer->Get<SpriteRenderer>(), 0, kBeat);
    co_await Seconds(kBeat);

    // The drag is given back before the check, since EndActivity takes it away again after the
    // last pimple; the other way round, the needle could be dragged while it flies out. The tip
    // stays disarmed until the next press.
    ++Tool<PimplePopController>().counterForPimplePopActivity;
    Tool().isDragEnable = true;
    CheckActivityIsCompletedOrNot();
}

void PimplePopTrigger::CheckActivityIsCompletedOrNot() {
    // The total is one less than the number of pimples: with three it is 2, so counts 1 and 2 go
    // on, and the third squeeze gives 2 < 3 and ends the activity.
    if (totalNumberOfPimplePop < Tool<PimplePopController>().counterForPimplePopActivity) Tool().EndActivity();
}

void PimplePinchData::PlayPimpleAnimationForLongEarRing(int index, EarsAnimations earAnimationIndex) {
    if (index < 0 || index >= std::ssize(pimplesPinchData)) return;
    SendAnimation(pimplesPinchData[index].pimpleAnimator, Pimple, earAnimationIndex);
}

// Runs once at the start and again from Squeeze for each further pimple, so both lists need an
// entry for every value that _counter takes; at() throws otherwise.
void PimplePinchController::StartActivity() {
    const auto& point = pimplePinchPosition->pimplePinchCameraPoints.at(_counter);
    MoveCamera(point.cameraPosition, point.cameraSize, Ease::OutQuad);
    PimplePinchData::Instance->pimplesPinchData.at(_counter).pinchIndication->SetActive(true);
    touchDetection = true;
}

void PimplePinchController::OnUpdate() {
    if (!touchDetection || !SqueezeRequested()) return;
    touchDetection = false;
    Squeeze();
}

Routine PimplePinchController::Squeeze() {
    const auto pimple = PimplePinchData::Instance->pimplesPinchData.at(counterForPimpleActivity);
    PimplePinchData::Instance->pimplesPinchData.at(_counter).pinchIndication->SetActive(false);
    // A pimple with None plays nothing of its own, yet the routine keeps the same timing.
    if (pimple.pimplesAnimationId != EarsAnimations::None) Animate(pimple.pimplesAnimationId);
    co_await Seconds(1);

    PlaySound();
    Tween::Scale(pimple.pimpleDirtLayer, 1.0f, 1).SetEase(Ease::OutBack);
    co_await Seconds(1);

    Animate(EarsAnimations::None);
    MoveCamera(pimplePinchPosition->defaultCameraPosition, pimplePinchPosition->defaultCameraSize, Ease::OutQuad);
    co_await Seconds(kBeat);

    Tween::Fade(pimple.pimpleBackLayer, 0, kBeat);
    Tween::Fade(pimple.pimpleUpperLayer, 0, kBeat);
    Tween::Fade(pimple.pimpleDirtLayer->Get<SpriteRenderer>(), 0, kBeat);
    co_await Seconds(kBeat);

    // Raised only after Animate(None) above, because Animate finds the pimple through this
    // counter; raised sooner, the stop would go to the next pimple.
    ++counterForPimpleActivity;
    // Here the total is the full number, unlike in PimplePopTrigger: with three pimples, the third
    // squeeze makes _counter 3 and loads the next activity.
    ++_counter == totalPimpleCount ? LevelManager::Instance->CheckAndLoadNextActivity() : StartActivity();
}

void PimplePinchController::Animate(EarsAnimations value) const {
    PimplePinchData::Instance->PlayPimpleAnimationForLongEarRing(counterForPimpleActivity, value);
    AnimateEar(value);
    AnimateTissueDirt(value);
}

}  // namespace TrelvicNew
