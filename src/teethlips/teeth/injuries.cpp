/*
 * Plays the treatment of teeth injuries from the moment a tool's tip meets a target. A Treat
 * routine moves the tool through fixed positions chosen by the target's index, then raises a
 * counter kept on the game. Until that counter reaches the number of targets the tool goes back to
 * the player; after that it leaves, and the next injury starts. Pus and repair glue add a round of
 * wiping with a tissue before that, which counts with the same counter, and the next injury then
 * waits for the next button.
 */
#include "teethlips/teeth/injuries.h"

#include "teethlips/teeth/teeth_steps.h"

namespace teethlips {
namespace {

// The scene must offer exactly this many targets of these kinds. With one fewer the counter would
// never reach its end, and the tool would be handed back with nothing left to treat.
constexpr int kPusPimples = 2, kPimples = 2, kGlueSpots = 3;

const TeethInjuryData& Injuries() { return TeethData().teethInjuryData; }

// A temporary manager is enough, because the place in the list of injuries is kept on the game.
void StartNextInjury() { InjuryManager(Game()).StartActivity(); }

void Finish(GameObject& tool, std::string_view comeOut) {
    Restart(tool, comeOut);
    Log::Debug("Load Next Activity");
    StartNextInjury();
}

// The drag type sets the tissue's sounds, and FinishWiping must be given the same one to take it
// off again.
template <class Drag>
void BringInTissue() {
    GameObject& tissue = *Injuries().GetRequiredTool("Tissue");
    Restart(tissue, "Tissue Come In");
    WaitForHandIndication(Game(), "Teeth Injury Tissue");
    Arm<Drag>(tissue);
}

// Called once the last layer is wiped. Unlike Finish, it leaves the start of the next injury to
// the player's button.
template <class Drag>
void FinishWiping(GameObject& tissue) {
    Restart(tissue, "Tissue Come Out");
    StopSound("Cleaning Movement");
    Disarm<Drag>(tissue);
    Log::Debug("Load Next Activity");
    Game().AwaitNextButton(StartNextInjury);
}

}  // namespace

// Pulls one worm, or the pieces of the clump, into the tip. The drop runs from the tweens'
// callbacks while ResetTweezerAndLoadNextWorms waits on its own clock, so the two are tied only by
// their timing.
Routine TeethWoomsTriggerDetection::Treat(GameObject& worm, int index) {
    GameObject& tweezer = Tool();
    Injuries().wormsData.at(index).wormIndication->SetActive(false);
    TurnTo(tweezer, tweezerRotationForWormsPickUp);
    MoveTo(tweezer, tweezerPositionForWorms.at(index));
    co_await Arrival(tweezer);

    const bool clump = index == 0;
    PlaySound("Remove Insect");
    RunAnimator(tweezer, clump ? "Teeth_Tweezer_Animation_For_Large_Worms" : "Teeth_Tweezer_Animation_For_Small_Worms");
    co_await Seconds(0.5f);

    StopSound("Remove Insect");
    // The loop runs over a list of its own, so giving the pieces a new parent cannot upset it.
    for (GameObject* piece : clump ? worm.Children() : std::vector{&worm}) {
        Carry(*piece, gameObject());
        Tween::LocalMove(piece, wormPositionInsideTheTweezer, 0.5f).OnComplete([this] {
            CallBackAfterSetTweezerPosition();
        });
    }
    ResetTweezerAndLoadNextWorms(tweezer);
}

// Called once for each piece, so several times for the clump.
void TeethWoomsTriggerDetection::CallBackAfterSetTweezerPosition() {
    HaltAnimator(Tool());
    MoveTo(Tool(), tweezerPositionForWormDrop, [this] { CallBackForWormTweezer(); });
}

// Empties the tip in one go, so when the clump's other callbacks come they find no child and do
// nothing. The loop relies on Drop to take the child off the tip.
void TeethWoomsTriggerDetection::CallBackForWormTweezer() {
    while (gameObject().ChildCount() > 0) Drop(gameObject().Child(0), kTag);
}

Routine TeethWoomsTriggerDetection::ResetTweezerAndLoadNextWorms(GameObject& tweezer) {
    // The pull into the tip takes the first 0.5 seconds of this, which leaves 1.1 for the move to
    // the drop point and the drop. A shorter wait could send the tweezer home with the worm still
    // in it.
    co_await Seconds(1.6f);
    TurnTo(tweezer, {});
    MoveTo(tweezer, tweezerDefaultPosition);
    co_await Arrival(tweezer);

    // Only the number treated matters, so the player may take the worms in any order.
    if (++Game().counterForTeethWorms < std::ssize(Injuries().wormsData)) {
        HandBack();
    } else {
        Finish(tweezer, "Tweezer Come Out");
    }
}

Routine TeethBlackHeadTriggerDetection::Treat(GameObject& blackHead, int index) {
    GameObject& tool = Tool();
    Injuries().blackHeadData.at(index).wormIndication->SetActive(false);
    TurnTo(tool, toolRotation);
    MoveTo(tool, toolPositionForBlackHead.at(index));
    co_await Arrival(tool);

    PlaySound("Things Remove");
    Restart(tool, "Black Head Tool Shaking");
    // The black head fades while its dirt grows to full size, both over the 2 seconds that
    // ResetBlackHeadTool waits before it touches the dirt.
    FadeSprite(blackHead, 0, 2);
    Tween::Scale(blackHead.Child(0), 1, 2);
    ResetBlackHeadTool(tool, blackHead.Child(0));
}

Routine TeethBlackHeadTriggerDetection::ResetBlackHeadTool(GameObject& tool, GameObject& dirtyObject) {
    co_await Seconds(2);
    StopSound("Things Remove");
    // As a child of the tip, the dirt travels with the tool to the drop point.
    dirtyObject.SetParent(gameObject());
    MoveTo(tool, toolPositionToDropBlackHead);
    co_await Arrival(tool);

    Drop(dirtyObject, kTag);
    TurnTo(tool, {});
    MoveTo(tool, toolDefaultPosition);
    co_await Arrival(tool);

    if (++Game().counterForTeethBlackHead < std::ssize(Injuries().blackHeadData)) {
        HandBack();
    } else {
        Finish(tool, "Black Head Tool Come Out");
    }
}

// Plays on one clock: the needle is beside the pimple at 0.5 seconds, in it at 1, clear again at
// 1.5 and home at 2. The hole opens as the needle goes in, from 0.5 to 1. Only the last tween is
// awaited, as it ends last.
Routine TeethPusTriggerDetection::Treat(GameObject&, int index) {
    GameObject& needle = Tool();
    const TeethPusData& pimple = Injuries().teethPusData.at(index);
    const Vec3 clear = pimpleToolPositionForPusSecond.at(index), deep = pimpleToolPositionForPusFirst.at(index);
    pimple.indication->SetActive(false);
    Tween::LocalMove(needle, clear, 0.5f);
    Tween::LocalMove(needle, deep, 0.5f).SetDelay(0.5f).OnComplete([] { PlaySound("Needle into Pimple"); });
    Tween::Scale(pimple.holeLayer, pimpleHoleScale, 0.5f).SetDelay(0.5f);
    Tween::LocalMove(needle, clear, 0.5f).SetDelay(1);
    co_await Tween::LocalMove(needle, pimpleToolDefaultPosition, 0.5f).SetDelay(1.5f);

    if (++Game().counterForTeethPus != kPusPimples) {
        HandBack();
    } else {
        Restart(needle, "Pimple Pop Come Out");
        // Squeezing starts only after both pimples are pierced, and this component stays on the
        // tip to run it.
        AskForSqueeze();
    }
}

void TeethPusTriggerDetection::AskForSqueeze() {
    Injuries().teethPusData.at(counter).handPinchIndication->SetActive(true);
    _touchDetection = true;
}

void TeethPusTriggerDetection::OnUpdate() {
    const bool touched = Input::TouchCount() > 0;
    // The S key does the same as a touch.
    if (!_touchDetection || !(touched || Input::KeyWentDown(Key::S))) return;
    if (touched) Log::Debug("detecting.");
    // Cleared before the squeeze starts, since a finger that stays down is still counted in the
    // next frame and would start it again.
    _touchDetection = false;
    PusDetection();
    if (touched) Log::Debug("fingers are close to each other.");
}

Routine TeethPusTriggerDetection::PusDetection() {
    const TeethPusData& pimple = Injuries().teethPusData.at(counter);
    pimple.handPinchIndication->SetActive(false);
    PlaySound("Pus");
    co_await PusComingOutActivity(pimple);

    StopSound("Pus");
    pimple.holeLayer->SetActive(false);
    pimple.frontLayer->SetActive(false);
    // Squeezes follow the order of the scene's data, whichever pimple was pierced first.
    if (++counter < kPusPimples) {
        AskForSqueeze();
    } else {
        Log::Debug("Load Next Tissue Activity");
        LoadNextTissueActivity();
    }
}

// The three tweens all last 1 second, so waiting for the returned one covers the others.
Tween TeethPusTriggerDetection::PusComingOutActivity(const TeethPusData& pimple) {
    Tween::Scale(pimple.frontLayer, 0, 1);
    Tween::Scale(pimple.holeLayer, 0, 1);
    return Tween::Scale(pimple.dirtyLayer, kPusScale, 1);
}

void TeethPusTriggerDetection::LoadNextTissueActivity() {
    // The same counter now counts wiped layers. Left at 2, it would go to 3 at the first wipe and
    // never equal kPusPimples.
    Game().counterForTeethPus = 0;
    BringInTissue<Teeth_Tissue_Pus_Drag>();
    for (const TeethPusData& pimple : Injuries().teethPusData) {
        ArmTarget<Teeth_TIssue_Pus_fading>(pimple.dirtyLayer);
        pimple.indication->SetActive(true);
    }
    Destroy(this);
}

void Teeth_TIssue_Pus_fading::FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject) {
    // The layer's name is no index here, so the first layer is known by name and any other counts
    // as the second.
    Injuries().teethPusData.at(gameObject().name == kFirstLayer ? 0 : 1).indication->SetActive(false);
    if (++Game().counterForTeethPus == kPusPimples) FinishWiping<Teeth_Tissue_Pus_Drag>(otherObject);
    BaseFading::FadingComplete(thisSpriteRenderer, otherObject);
}

// The tweezer grips at its first position, and the dirty layer then hangs on the tip while the
// tool pulls off to the second. The delay of 0.5 seconds on the way home lets that pull finish.
Routine TeethPimpleTriggerDetection::Treat(GameObject&, int index) {
    GameObject& tweezer = Tool();
    const TeethPimplesData& pimple = Injuries().teethPimplesData.at(index);
    pimple.indication->SetActive(false);
    PlaySound("Things Remove");
    co_await Tween::LocalMove(tweezer, tweezerFirstPosition.at(index), 0.5f);

    StopSound("Things Remove");
    Carry(*pimple.dirtyLayer, gameObject());
    Tween::LocalMove(tweezer, tweezerSecondPosition.at(index), 0.5f);
    FadeSprite(pimple.backLayer, 0, 0.5f);
    pimple.maskLayer->SetActive(false);
    co_await Tween::LocalMove(tweezer, tweezerDefaultPosition, 0.5f).SetDelay(0.5f);

    Drop(*pimple.dirtyLayer, kTag);
    co_await Seconds(1);

    if (++Game().counterForTeethPimple != kPimples) {
        HandBack();
    } else {
        Finish(tweezer, "Tweezer Come Out");
    }
}

Routine TeethRepairGlueTriggerDetection::Treat(GameObject& spot, int index) {
    GameObject& tube = Tool();
    PlaySound("Repair Glue");
    Injuries().repairGlueData.at(index).indication->SetActive(false);
    RunAnimator(spot);
    RunAnimator(tube, repairGLueAnimationName.at(index));
    co_await Seconds(1.1f);

    StopSound("Repair Glue");
    // Both animators stop before the tube, its mask setting and its cap are put back, ready for
    // the next spot.
    HaltAnimator(spot);
    HaltAnimator(tube);
    AddScript<SpriteRenderer>(tube).maskInteraction = MaskInteraction::None;
    spot.Child(0).SetActive(false);
    tube.Child(0).SetLocalPosition(repairGlueCapDefaultPosition);
    Tween::LocalMove(tube, repairGlueDefaultPosition, 0.1f);

    if (++Game().counterForTeethRepairGlue != kGlueSpots) {
        HandBack();
    } else {
        Restart(tube, "Repair Glue Come Out");
        Log::Debug("Load Next Fading Activity");
        LoadNextTissueActivity();
    }
}

void TeethRepairGlueTriggerDetection::LoadNextTissueActivity() {
    // Starts again from zero to count wiped spots, as the tissue round shares this counter.
    Game().counterForTeethRepairGlue = 0;
    BringInTissue<Teeth_Repair_Glue_Tissue_Drag>();
    for (const RepairGlueData& spot : Injuries().repairGlueData) ArmTarget<Teetth_Repair_Glue_Fading>(spot.glue);
    Destroy(this);
}

// Gives the marks of worms, pus and other injuries the fading value of the spot being wiped, so
// they vanish along with the glue. The 0.01 second fade is close to setting it at once.
void Teetth_Repair_Glue_Fading::Fading(SpriteRenderer& thisSpriteRenderer) {
    BaseFading::Fading(thisSpriteRenderer);
    const auto follow = [this](Handle<GameObject> mark) { FadeSprite(mark, FadingValue, 0.01f); };
    for (const TeethWormsData& worm : Injuries().wormsData) follow(worm.wormBlackLayer);
    for (const auto& injury : Injuries().injuriesData) follow(injury);
    for (const TeethPusData& pimple : Injuries().teethPusData) follow(pimple.backLayer);
}

void Teetth_Repair_Glue_Fading::FadingComplete(SpriteRenderer& thisSpriteRenderer, GameObject& otherObject) {
    StopSound("Cleaning Movement");
    // The third spot wiped ends the round.
    if (++Game().counterForTeethRepairGlue == kGlueSpots) FinishWiping<Teeth_Repair_Glue_Tissue_Drag>(otherObject);
    BaseFading::FadingComplete(thisSpriteRenderer, otherObject);
}

}  // namespace teethlips
