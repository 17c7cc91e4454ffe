/*
 * Plays the scripted sequences of the nose treatment. A sequence typically strips the tool so that
 * the finger lets go of it, slides it through fixed positions, then hands it back and arms the
 * next target. Progress lives in the counters of the game manager, and several functions choose
 * their branch by them, so the point at which a counter is raised matters as much as the moves.
 * Routines that are called without co_await run alongside the caller.
 */
#include "treatment/nose/nose_activities.h"

#include "treatment/nose/nose_category_fading_detection.h"
#include "treatment/nose/nose_category_trigger_detection.h"
#include "treatment/nose/nose_touch.h"

namespace treatment {

using namespace nose;

namespace {

// Pulls one hair out and leaves it hanging from the tweezer, with the tray waiting for it. The
// tweezer has no drag during the slides, so the finger cannot pull against them.
Routine PullHair(Thing hair, Thing tweezer, Vec3 reach, Vec3 pull, NoseCategoryGameManager& game) {
    NosePinActivity::DestroyTweezerDragData(tweezer);
    SortTweezer(tweezer, NoseHairActivity::SortingLayerOfTweezer, NoseHairActivity::SortingLayerOfTweezer - 1);
    co_await ZoomIn();
    co_await Slide(tweezer, reach);

    Sounds().removeDirtFromNose->Play();
    // Between the two slides the hair becomes a child of the tweezer's tip, so the second slide
    // carries it along. Done any earlier, the hair would move while the tweezer was still reaching
    // for it.
    hair->SetParent(tweezer->Child(0));
    co_await Slide(tweezer, pull);
    co_await ZoomOut();

    game.Celebrate();
    NosePinActivity::AddTweezerDragData(tweezer);
    ArmTarget(game["Tray"]);
    // Raised here for the pull and in DropHair for the drop, so each hair adds two.
    ++game.countForNoseHair;
    Show(ItemHints().trayHandIndication);
    // The hair still hangs from the tweezer, and must not set off a second pull while it is
    // carried to the tray.
    DisarmTarget(hair);
}

Routine DropHair(Thing hair, Thing tray, Thing tweezer, Vec3 overTray, NoseCategoryGameManager& game) {
    NosePinActivity::DestroyTweezerDragData(tweezer);
    co_await Slide(tweezer, overTray);

    // From here the hair belongs to the tray and stays behind when the tweezer goes back to rest.
    hair->SetParent(tray);
    co_await Slide(tweezer, NoseHairActivity::TweezerMouseUpPosition);

    game.Celebrate();
    NosePinActivity::AddTweezerDragData(tweezer);
    ++game.countForNoseHair;
    // The tray waits for one drop at a time; the next PullHair arms it again.
    DisarmTarget(tray);
}

Routine LetDropFall(Thing dropper, Vec3 over, Vec3 landing, NoseCategoryGameManager& game) {
    GameObject& drop = dropper->Child(0);
    co_await ZoomIn();

    // Raised only once the zoom is over. PlayDropperAnimation has chosen its branch by the old
    // value, and AddTissueActivity later reads the new one.
    ++game.counterForDropper;
    Slide(dropper, over);
    // The delays count from the end of the zoom: the drop grows from 0.5 s to 1 s, starts to fall
    // at 1 s, and shrinks away from 1.5 s to 2 s. Only the last of these tweens is awaited, so it
    // must stay the one that ends the show.
    Tween::Scale(drop, 1, 0.5f).SetDelay(0.5f).OnComplete([] { Sounds().dropperDrops->Play(); });
    Slide(drop, landing).SetDelay(1);
    co_await Tween::Scale(drop, 0, 0.5f).SetDelay(1.5f);
    co_await ZoomOut();

    game.Celebrate();
    // The drop is shrunk to nothing by now, so it goes back unseen, ready for the second injury.
    Slide(drop, InJuryDropperActivity::DropsStartPosition);
}

}  // namespace

void ArmTarget(Thing targetObject) { Arm<NoseCategoryTriggerDetection>(targetObject); }

void DisarmTarget(Thing targetObject) { Remove<BoxCollider, NoseCategoryTriggerDetection>(targetObject); }

drag& HandOver(Thing tool, std::string_view activityName) { return MakeDragTool<NoseCategoryDrag>(tool, activityName); }

// The layer's id is held by value, since it is read only after both slides. The layer can be wiped
// only from the last step on, when the tissue has arrived.
Routine BringTissueFor(std::string layerId, NoseCategoryGameManager& game) {
    const Tween away = game.Slides().SetStartPosition("Tissue", game["Tissue"]);
    co_await away;
    Show(ToolHints().tissueHandIndication);
    const Tween back = game.Slides().MoveObjectToRequiredPosition("Tissue", game["Tissue"]);
    co_await back;

    Show(ToolHints().tissueHandIndication);
    game.Slides().AddRequiredScriptToObject("Tissue", game["Tissue"], ToolScriptCategory::Drag);
    game.Slides().AddRequiredScriptToObject({}, game[layerId], ToolScriptCategory::EarCategoryFading);
}

void TrayForBlackHead::AnimationOfTrayToDestroyChild(Thing targetObject, Action<> onComplete) {
    Slide(targetObject, TrayStartPosition).OnComplete([targetObject, onComplete] {
        // The children go while the tray stands at x -15, before it slides back to -1.05. The
        // callbacks copy what they need, because they run after this function has returned.
        DestroyChildren(targetObject);
        Slide(targetObject, TrayMovePosition).OnComplete(onComplete);
    });
}

void FacePowderActivity::AddFading(Thing layer) { Arm<NoseCategoryFadingDetection>(layer); }

void FacePowderActivity::StartFacePowderActivity(NoseCategoryGameManager& game) {
    ReportActivityStep();
    game.PlayAnimationOrAddScript("Face Glow", ToolScriptCategory::Drag);
    // None of these routines is awaited, so the tool and the first three layers come in together.
    for (const char* layer : {"Dust Layer 1", "Dust Layer 2", "Dust Layer 3"}) {
        game.PlayAnimationOrAddScript(layer, ToolScriptCategory::EarCategoryFading);
    }
}

// Stripped first, so that the finger cannot hold the tool back on its way home.
void FacePowderActivity::DestroyFaceGlowTool(Thing targetObject, NoseCategoryGameManager& game) {
    Strip(targetObject);
    PlayAnimationOnComplete(targetObject, game);
}

Routine FacePowderActivity::PlayAnimationOnComplete(Thing targetObject, NoseCategoryGameManager& game) {
    co_await Slide(targetObject, FacePowderStartPosition);
    SpriteOf(targetObject)->sprite = game.unSelectedFaceGlow;
    LoadNextActivityOfFaceGlow(game);
}

// Expects countForFading to have been raised for the pass just ended: 1 brings the second pass,
// over layers 4 to 6, and 2 brings the nose mask. Any other value does nothing.
void FacePowderActivity::LoadNextActivityOfFaceGlow(NoseCategoryGameManager& game) {
    if (game.countForFading == 1) {
        AddFaceGlowTool(game["Face Glow"]);
        for (const char* layer : {"Dust Layer 4", "Dust Layer 5", "Dust Layer 6"}) AddFading(game[layer]);
    } else if (game.countForFading == 2) {
        Log::Debug("Fading Activity Completed");
        Sounds().thingsGetOutScene->Play();
        SendAway(game["Face Glow"]);
        ReportActivityStep();
        game.PlayAnimationOrAddScript("Nose Mask Drag", ToolScriptCategory::Drag);
        // The mask is tagged and its target armed while it is still sliding in; its drag comes
        // only at the end of that slide.
        game["Nose Mask Drag"].SetTag("Nose Mask");
        NoseMaskActivity::AddTriggerDetectionOnNoseMask(game["Nose Mask Down"]);
    }
}

void NoseMaskActivity::DestroyTriggerDetectionOnNoseMask(Thing mask) {
    // Unlike DisarmTarget, this leaves the box on, as the mask needs one to be held.
    Remove<NoseCategoryTriggerDetection>(mask);
    AddNoseMaskDownData(mask);
}

void NoseMaskActivity::AddNoseMaskDownData(Thing mask) {
    EnsureBox(mask);
    EnsureNamed<NoseCategoryMouseDownAndUp>(mask, "Nose Mask Down");
}

Routine NosePinActivity::NoseRingBoxAnimation(NoseCategoryGameManager& game) {
    GameObject& box = game["Nose Pin Box"];
    // The box is put at x 15 before it is shown, so it is first seen coming in from there.
    co_await Slide(box, EarRingBoxStartPosition);
    Show(box);
    co_await Slide(box, EarRingBoxMovePosition);
    AddTweezerDragData(game["Tweezer"]);
    AddTriggerDetectionOnNoseRing(box);
}

void NoseHairActivity::AddTriggerDetection(Thing hair) {
    // A hair that has no box still gets the component below.
    if (const Handle<BoxCollider> box = Fitted<BoxCollider>(hair)) box->SetEnabled(true);
    hair->GetOrAdd<NoseCategoryTriggerDetection>();
}

void NoseHairActivity::OnTriggerEnterLeftNoseHairCollider(Thing hair, Thing tweezer, NoseCategoryGameManager& game) {
    PullHair(hair, tweezer, FirstTweezerPositionForLeftNose, SecondTweezerPositionForLeftNose, game);
}

void NoseHairActivity::OnTriggerEnterRightNoseHairCollider(Thing hair, Thing tweezer, NoseCategoryGameManager& game) {
    PullHair(hair, tweezer, FirstTweezerPositionForRightNose, SecondTweezerPositionForRightNose, game);
}

Routine NoseHairActivity::OnTriggerEnterTrayForLeftNoseHairCollider(Thing tray, Thing tweezer,
                                                                    NoseCategoryGameManager& game) {
    const Routine drop = DropHair(game["Left Nose Hair"], tray, tweezer, TweezerPositionForLeftNoseOnTray, game);
    co_await drop;
    Show(ItemHints().noseRightHairHandIndication);
    // The right hair is armed only when the left one lies in the tray, so the hairs are pulled one
    // after the other.
    AddTriggerDetection(game["Right Nose Hair"]);
}

Routine NoseHairActivity::OnTriggerEnterTrayForRightNoseHairCollider(Thing tray, Thing tweezer,
                                                                     NoseCategoryGameManager& game) {
    const Routine drop = DropHair(game["Right Nose Hair"], tray, tweezer, TweezerPositionForRightNoseOnTray, game);
    co_await drop;
    Log::Debug("Load Next Activity");
    LoadNextPusActivity(game, tweezer);
}

void NoseHairActivity::LoadNextPusActivity(NoseCategoryGameManager& game, Thing tweezerTool) {
    // The tag goes on the same child that the hairs hung from, and the pus will hang from it too.
    tweezerTool->Child(0).SetTag("Pus");
    Show(ItemHints().noseSimplePimpleHandIndication, game["Dirty Layer 1"], game["Dirty Layer-1 Mask"]);
    ArmTarget(game["Dirty Layer 1"]);
}

Routine SpaPimpleActivity::PimpleRemovalAnimation(Thing pimpleRemoval, Action<> onComplete,
                                                  NoseCategoryGameManager& game) {
    // One row for each pimple: the hint to hide, where the needle halts, and how far it goes in.
    struct Prick {
        Thing ItemsHandIndication::*hint;
        Vec3 from, to;
    };
    static constexpr Prick kPricks[] = {
        {&ItemsHandIndication::noseSpaPimple1HandIndication, FirstPositionOfPimpleRemovalTool1,
         SecondPositionOfPimpleRemovalTool1},
        {&ItemsHandIndication::noseSpaPimple2HandIndication, FirstPositionOfPimpleRemovalTool2,
         SecondPositionOfPimpleRemovalTool2},
        {&ItemsHandIndication::noseSpaPimple3HandIndication, FirstPositionOfPimpleRemovalTool3,
         SecondPositionOfPimpleRemovalTool3},
    };
    // The counter picks the row, so it has to be below 3 here. A call after the third prick
    // returns at once, and onComplete does not run.
    if (game.counterForSpaPimple >= std::ssize(kPricks)) co_return;
    const Prick& prick = kPricks[game.counterForSpaPimple];

    Hide(ItemHints().*prick.hint);
    co_await ZoomIn();
    co_await Slide(pimpleRemoval, prick.from);
    Sounds().syringeSound->Play();
    co_await Slide(pimpleRemoval, prick.to);
    co_await ZoomOut();

    // The first two pricks raise the counter to 1 and 2 and are celebrated here; the third raises
    // it to 3 and is not.
    if (++game.counterForSpaPimple < std::ssize(kPricks)) game.Celebrate();
    // The needle first draws back the way it went in, and only then goes down to its place.
    co_await Slide(pimpleRemoval, prick.from);
    co_await Slide(pimpleRemoval, PimpleRemovalStartPosition);
    co_await SendAway(pimpleRemoval);
    onComplete();
}

Routine InJuryDropperActivity::PlayDropperAnimation(Thing injury, Thing dropper, NoseCategoryGameManager& game) {
    if (game.counterForDropper == 0) {
        LetDropFall(dropper, DropperPositionForInJury1, DropsPositionForInJury1, game);
    } else if (game.counterForDropper == 1) {
        LetDropFall(dropper, DropperPositionForInJury2, DropsPositionForInJury2, game);
    }
    // LetDropFall is not awaited, so this delay runs beside it. The drop is gone 2 s after that
    // routine's zoom-in ends; change the two timings together.
    co_await Slide(dropper, DropperStartPosition).SetDelay(2.5f);
    co_await SendAway(dropper);

    Log::Debug("Load Tissue Activity");
    AddTissueActivity(game);
    // The injury stops waiting for the dropper while the tissue is still on its way, since
    // AddTissueActivity is not awaited.
    DestroyTriggerDetectionOnSpaPimple(injury);
}

Routine InJuryDropperActivity::AddTissueActivity(NoseCategoryGameManager& game) {
    // Read before the wait, so the choice of layer and of indication below rests on the same
    // value. A counter of 1 means that one drop has fallen.
    const bool first = game.counterForDropper == 1;
    const Routine arrival = BringTissueFor(first ? "Injury-1" : "Injury-2", game);
    co_await arrival;
    game.counterForTissueIndication = first ? 8 : 10;
}

void CottonStickActivity::AddCottonStickMouseDownOrUpScript(Thing cottonStick) {
    EnsureNamed<NoseCategoryMouseDownAndUp>(cottonStick, "Cotton Stick-1");
    EnsureBox(cottonStick);
}

}  // namespace treatment
