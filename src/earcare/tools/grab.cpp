/*
 * Takes each grabbing tool through its targets, from making them touchable to ending the activity.
 * A touch leads to that tool's TweezerCheck coroutine, which reads an index from an object's name,
 * zooms in, grips and frees the target, then zooms out and sends the tool home. Its last step
 * counts the target, gives dragging back and ends the activity once the counter passes the total.
 * The index picks both the target's data and its positions, so those two lists must be in the same
 * order.
 */
#include "earcare/tools/grab.h"

#include "earcare/tools/cover.h"
#include "earcare/tools/healing.h"
#include "earcare/tools/pimples.h"
#include "earcare/tools/rub.h"

namespace TrelvicNew {
namespace {

using enum EarsAnimations;

void Open(GameObject& target, GameObject& hint) {
    SetTouchable(target, true);
    hint.SetActive(true);
}

// The layers of other activities move with the ear, in the levels that have them.

void AnimatePimple(int index, EarsAnimations value) {
    if (PimplePinchData::Instance) PimplePinchData::Instance->PlayPimpleAnimationForLongEarRing(index, value);
}

void AnimateGlueSpots(int index, EarsAnimations value) {
    if (TubeData::Instance) TubeData::Instance->PlayPimpleAnimation(index, value);
}

void AnimateGrime(EarsAnimations value) {
    if (ShowerData::Instance) ShowerData::Instance->PlayDirtAnimation(value);
}

}  // namespace

void GrabTrigger::ZoomIn(int index, Ease ease) const {
    // An index past the end of the list makes at() throw, so each target needs its own entry here.
    const auto& markers = Positions<GrabPositionData>().positionData.at(index);
    MoveCamera(markers.cameraPos, markers.cameraSize, ease);
}

void GrabTrigger::ZoomOut(Ease ease) const {
    const auto& positions = Positions<GrabPositionData>();
    MoveCamera(positions.cameraDefaultPosition, positions.cameraDefaultSize, ease);
}

void GrabTrigger::Grip(int index, GameObject& hint) const {
    MoveAndTurn(ToolObject(), Positions<GrabPositionData>().positionData.at(index).firstPos);
    hint.SetActive(false);
}

Tween GrabTrigger::Pull(int index, float seconds) const {
    // The sound starts at once, even if the caller delays the returned move. Only the position is
    // tweened, so the pose's angle is not used.
    ToolSounds().pimpleSqueezeForBlackHead->Play();
    const Pose& to = Positions<GrabPositionData>().positionData.at(index).secondPos;
    return Tween::LocalMove(ToolObject(), to.position, seconds);
}

void GrabTrigger::EndTweezerTriggerActivity(GameObject& other, GameObject& tool) {
    Drop(other);
    Count(tool);
}

void GrabTrigger::Count(GameObject& tool) {
    // The check below reads this counter, so it goes up first. That check is virtual, which lets a
    // trigger add a last step of its own.
    ++Tool<GrabController>().counterForTweezerActivity;
    Straighten(tool);
    Tool().isDragEnable = true;
    CheckActivityIsCompletedOrNot();
}

void GrabTrigger::CheckActivityIsCompletedOrNot() {
    // The total is one less than the number of targets: with three targets it is 2, and the
    // counter passes it at 3.
    if (AllTaken()) Tool().EndActivity();
}

void TweezerController::OpenTargets() {
    for (const auto& item : TweezerData::Instance->earRingData) Open(*item.earRingLayer, *item.indicationLayer);
}

Routine TweezerTrigger::TweezerCheck(GameObject& other) {
    const int index = other.Parent()->NameAsIndex();
    // Copied, because the routine is suspended several times and a reference would depend on the
    // list staying in place.
    const auto item = TweezerData::Instance->earRingData.at(index);
    ZoomIn(index);
    co_await Seconds(kBeat);

    Grip(index, *item.indicationLayer);
    BringForward(other);
    co_await Seconds(kBeat);

    PlayAnimation(index);
    other.SetParent(ToolObject());
    // The 0.7 second delay and the 1.3 second move add up to the 2 second wait below, so the pull
    // is over when the animation ends.
    Pull(index, 1.3f).SetDelay(0.7f);
    co_await Seconds(2);

    EndAnimation(index);
    co_await Seconds(kBeat);

    if (item.earRingMaskLayer) item.earRingMaskLayer->SetActive(false);
    ZoomOut();
    ReturnTool();
    co_await Seconds(kBeat);

    EndTweezerTriggerActivity(other, ToolObject());
}

void TweezerTrigger::Animate(int index, EarsAnimations value) {
    const auto& item = TweezerData::Instance->earRingData.at(index);
    // Tests the item's own setting and not the value passed in. An item without an animation skips
    // both start and end, while None still gets through to reset an item that has one.
    if (item.earsAnimations == None) return;
    if (item.isUsingEarDirtOrNot) {
        TweezerData::Instance->PlayEarDirtAnimation(item.dirtAnimator, value);
    } else {
        AnimatePimple(index, value);
        AnimateGlueSpots(index, value);
    }
    AnimateEar(value);
    AnimateGrime(value);
}

void TweezerControllerForDirt::OpenTargets() {
    for (const auto& dirt : TweezerDirtData::Instance->earRingData) {
        dirt.earDirtLayer->SetActive(true);
        dirt.earDirtMaskLayer->SetActive(true);
        Open(*dirt.earDirtLayer, *dirt.indicationLayer);
    }
}

void TweezerControllerForDirt::OnGone() {
    for (const auto& dirt : TweezerDirtData::Instance->earRingData) {
        dirt.earDirtLayer->SetActive(false);
        dirt.earDirtMaskLayer->SetActive(false);
    }
    // The base sets the counter back to 0; without this call the next round would start from the
    // old count.
    GrabController::OnGone();
}

Routine TweezerDirtTrigger::TweezerCheck(GameObject& other) {
    // The name is two levels above the touched object here, not one as in TweezerTrigger.
    const int index = other.Parent()->Parent()->NameAsIndex();
    const auto dirt = TweezerDirtData::Instance->earRingData.at(index);
    ZoomIn(index);
    co_await Seconds(kBeat);

    Grip(index, *dirt.indicationLayer);
    co_await Seconds(kBeat);

    if (dirt.earsAnimations != None) {
        AnimatePimple(index, dirt.earsAnimations);
        AnimateEar(dirt.earsAnimations);
        AnimateGrime(dirt.earsAnimations);
    }
    other.SetParent(ToolObject());
    Pull(index, 2);
    co_await Seconds(2);

    BringForward(other);
    // Once out, the dirt is drawn without regard to masks, so switching off its own mask next does
    // not affect it.
    if (const auto sprite = other.Get<SpriteRenderer>()) sprite->maskInteraction = MaskInteraction::None;
    dirt.earDirtMaskLayer->SetActive(false);
    if (dirt.earsAnimations != None) {
        AnimateEar(None);
        AnimatePimple(index, None);
        ShowerData::Instance ? AnimateGrime(None) : AnimateTissueDirt(None);
    }
    co_await Seconds(kBeat);

    ZoomOut();
    ReturnTool();
    co_await Seconds(kBeat);

    EndTweezerTriggerActivity(other, ToolObject());
}

void TweezerForLongEarRingController::OpenTargets() {
    const auto& parts = TweezerForLongEarRingData::Instance->earRingData;
    // All parts become touchable at once; OnTriggerEnter turns away those out of turn. The list
    // must not be empty, as at(0) would throw.
    for (const auto& part : parts) SetTouchable(*part.earRingLayer, true);
    parts.at(0).indicationLayer->SetActive(true);
}

void TweezerForLongEarRingTrigger::OnTriggerEnter(Collider& other) {
    if (!Accepts(other)) return;
    const int index = other.gameObject().Parent()->NameAsIndex();
    const int next = Tool<GrabController>().counterForTweezerActivity;
    Log::Debug("Index : {} Or TweezerCounter : {}", index, next);
    // The counter goes up by one for each part, so indexes must run from 0 without gaps. With one
    // part off it is 1, and touching part 2 does nothing until part 1 is done.
    if (index == next) GrabTrigger::OnTriggerEnter(other);
}

Routine TweezerForLongEarRingTrigger::TweezerCheck(GameObject& other) {
    const int index = other.Parent()->NameAsIndex();
    // The whole list is copied, so the routine does not lean on the data object, which destroys
    // itself when disabled.
    const auto parts = TweezerForLongEarRingData::Instance->earRingData;
    const EarsAnimations tug = parts.at(index).earsAnimations;
    ZoomIn(index);
    co_await Seconds(kBeat);

    Grip(index, *parts[index].indicationLayer);
    // The second hint comes on while the first part is still being pulled; the size test covers an
    // earring with a single part.
    if (index == 0 && parts.size() > 1) parts[1].indicationLayer->SetActive(true);
    co_await Seconds(kBeat);

    if (tug != None) {
        AnimatePimple(index, tug);
        AnimateEar(tug);
    }
    other.SetParent(ToolObject());
    Pull(index, 2);
    co_await Seconds(2);

    if (tug != None) {
        AnimateEar(None);
        AnimatePimple(index, None);
    }
    ZoomOut();
    BringForward(other);
    ReturnTool();
    co_await Seconds(kBeat);

    EndTweezerTriggerActivity(other, ToolObject());
}

void BlackHeadController::OpenTargets() {
    for (const auto& pore : BlackHeadData::Instance->blackHeadData) Open(*pore.blackHeadFrontLayer, *pore.indication);
}

Routine BlackHeadTrigger::TweezerCheck(GameObject& other) {
    const int index = other.Parent()->Parent()->NameAsIndex();
    const auto pore = BlackHeadData::Instance->blackHeadData.at(index);
    ZoomIn(index);
    co_await Seconds(kBeat);

    Grip(index, *pore.indication);
    co_await Seconds(kBeat);

    PlayAnimation(index);
    Pull(index, 1);
    Tween::Scale(pore.dirtLayer, 1.0f, 1);
    co_await Seconds(1);

    EndAnimation();
    if (const auto sprite = other.Get<SpriteRenderer>()) Tween::Fade(sprite, 0, kBeat);
    co_await Seconds(kBeat);

    // Joined to the tool after the pull, so that the dirt scales up in the pore and is not dragged
    // along.
    pore.dirtLayer->SetParent(ToolObject());
    ZoomOut();
    co_await Seconds(kBeat);

    ReturnTool();
    co_await Seconds(kBeat);

    // The dirt layer is dropped here and not the touched object, which was never attached to the
    // tool.
    EndTweezerTriggerActivity(*pore.dirtLayer, ToolObject());
}

void BlackHeadTrigger::Animate(EarsAnimations value) {
    BlackHeadData::Instance->PlayAnimation(value);
    AnimateEar(value);
    AnimateTissueDirt(value);
}

void ChainEarRingController::OpenTargets() {
    for (const auto& ring : ChainEarRingData::Instance->earRingData) Open(*ring.earRingLayer, *ring.indicationLayer);
}

Routine ChainEarRingTrigger::TweezerCheck(GameObject& other) {
    const int index = other.NameAsIndex();
    ZoomIn(index);
    co_await Seconds(kBeat);

    Grip(index, *ChainEarRingData::Instance->earRingData.at(index).indicationLayer);
    BringForward(other);
    co_await Seconds(kBeat);

    AuthoredTween::Restart(ToolObject(), "Shaking");
    // Stored before the ring moves under the tool. The ring returns to this parent after the pull,
    // and the final check goes through the same parent's children.
    _otherParent = other.Parent();
    PlayAnimation(index);
    other.SetParent(ToolObject());
    co_await Seconds(2);

    EndAnimation(index);
    Pull(index, kBeat);
    co_await Seconds(kBeat);

    ZoomOut();
    // The ring must leave the tool before ReturnTool, or it would travel home with it.
    other.SetParent(_otherParent);
    co_await Seconds(kBeat);

    ReturnTool();
    co_await Seconds(kBeat);

    EndTweezerTriggerActivity(other, ToolObject());
}

void ChainEarRingTrigger::Animate(int index, EarsAnimations value) {
    AnimateGlueSpots(index, value);
    AnimateEar(value);
}

void ChainEarRingTrigger::EndTweezerTriggerActivity(GameObject& other, GameObject& tool) {
    // Physics takes the place of the base's Drop. A ring without a Body is still counted, but is
    // not set falling here.
    if (const auto body = other.Get<Body>()) body->dynamic = true;
    Count(tool);
}

void ChainEarRingTrigger::CheckActivityIsCompletedOrNot() {
    if (!AllTaken()) return;
    // Reaches all the rings only if they share one parent. The last ring is already back under it
    // and so gets the component too.
    for (GameObject* ring : _otherParent->Children()) ring->Add<OnBecomeInVisible>();
    Tool().EndActivity();
}

void CoalClotController::OpenTargets() {
    for (const auto& clot : CoalClotData::Instance->coalData) Open(*clot.coalLayer, *clot.indicationLayer);
}

Routine CoalClotTrigger::TweezerCheck(GameObject& other) {
    const int index = other.Parent()->NameAsIndex();
    // One switch for the sound and both animations, so each wrench(true) needs a wrench(false).
    // The lambda lives in the coroutine's frame, which keeps its captured locals valid across the
    // waits.
    const auto wrench = [&](bool on) {
        SetPlaying(ToolSounds().pimpleSqueezeForTweezer, on);
        SetAnimated(ToolObject(), on);
        SetAnimated(other, on);
    };
    ZoomIn(index, Ease::OutQuad);
    co_await Seconds(kBeat);

    Grip(index, *CoalClotData::Instance->coalData.at(index).indicationLayer);
    co_await Seconds(kBeat);

    wrench(true);
    co_await Seconds(2.5f);

    wrench(false);
    BringForward(other);
    // There is no Pull for a clot: it is attached where it was gripped and leaves with the
    // returning tool.
    other.SetParent(ToolObject());
    co_await Seconds(kBeat);

    ZoomOut(Ease::OutQuad);
    co_await Seconds(kBeat);

    ReturnTool();
    co_await Seconds(kBeat);

    EndTweezerTriggerActivity(other, ToolObject());
}

}  // namespace TrelvicNew
