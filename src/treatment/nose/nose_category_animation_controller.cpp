/*
 * Takes the treatment from the end of a clip to the next thing the player can do. A handler
 * switches off the clips and sounds of its step, clears away what the step leaves behind, and then
 * brings in or arms what comes next. The objects are looked up by id in the shared game manager,
 * and gameObject() is used only where the clip's own object is meant.
 */
#include "treatment/nose/nose_category_animation_controller.h"

#include "treatment/nose/nose_activities.h"
#include "treatment/nose/nose_category_multi_touch_detection.h"

namespace treatment {

using namespace nose;

Routine NoseCategoryAnimationController::OnCompleteNoseMaskActivity() {
    GameObject& mask = Game()["Nose Mask Down"];
    Hide(ItemHints().noseMaskTappingHandIndication);
    // The mask can no longer be held from here on, so no new press can start its clip while it is
    // sent away.
    NoseMaskActivity::DestroyNoseMaskDownData(mask);
    Animate(Game()["Nose Black Head"], false);
    Animate(mask, false);
    Sounds().noseMaskRemove->Stop();
    co_await SendAway(mask, 1);

    Game().Celebrate();
    Log::Debug("Load New Activity");
    // Analytics, the tweezer and the nose pin all wait for the Next button.
    Game().Checkpoint([] {
        ReportActivityStep();
        Game().PlayAnimationOrAddScript("Tweezer", ToolScriptCategory::Drag);
        NosePinActivity::AddTriggerDetectionOnNoseRing(Game()["Nose Pin"]);
    });
}

void NoseCategoryAnimationController::OnCompleteTweezerAnimationForPus() {
    NoseCategoryGameManager& game = Game();
    GameObject& tweezer = gameObject();
    GameObject& pus = game["Dirty Layer 1"];
    // The clips are off before the pus is given a new parent and place, which a running clip might
    // set again.
    for (GameObject* each : {&tweezer, &game["Bones Pimple"], &pus}) Animate(each, false);

    Unmask(pus);
    Hide(game["Dirty Layer-1 Mask"]);
    // The parent is set first, because the position is an offset from the tweezer's tip.
    pus.SetParent(tweezer.Child(0)).SetLocalPosition({-1.378, 1.534});
    NosePinActivity::AddTweezerDragData(tweezer);
    ++game.countForNosePus;
    // The tray was disarmed after the last hair, and now has to wait for the pus.
    ArmTarget(game["Tray"]);
}

Routine NoseCategoryAnimationController::OnCompleteSpaPimpleAnimation() {
    co_await ZoomOut();
    Game().Celebrate();
    Animate(gameObject(), false);
    Game().noseCategoryMultiTouchDetection->AddTissueActivity();
}

void NoseCategoryAnimationController::OnCompleteDropperAnimation() {
    NoseCategoryGameManager& game = Game();
    Animate(game["Dropper Bottle"], false);
    GameObject& glass = game["Dropper Bottle"].Child(0);
    // The glass is destroyed only when its slide is over; until then the tween still needs it.
    SendAwayLeft(glass).OnComplete([&glass] { Destroy(glass); });

    GameObject& dropper = game["Dropper"];
    SpriteOf(dropper)->sprite = game.selectedDropper;
    Slide(dropper, InJuryDropperActivity::DropperStartPosition);
    InJuryDropperActivity::AddTweezerDragData(dropper);
    InJuryDropperActivity::AddTriggerDetectionOnSpaPimple(game["Injury-1"]);
}

void NoseCategoryAnimationController::OnCompleteCottonStickAnimation() {
    Sounds().stickPassFromNose->Stop();
    Log::Debug("Load Next Activity of Repair Glue");
    Hide(ItemHints().cottonStickTappingHandIndication, Game()["Cotton Stick On Nose"], Game()["Cotton Stick Mask"]);
    Game().Celebrate();
    LoadRepairGlueActivity();
}

// The gel is shown and armed straight away, while the glue is still sliding in and cannot yet be
// dragged.
void NoseCategoryAnimationController::LoadRepairGlueActivity() {
    Show(Game()["Gel"], Game().GetRequiredAnimation("Gel Animation"));
    Game().PlayAnimationOrAddScript("Repair Glue", ToolScriptCategory::Drag);
    ArmTarget(Game()["Gel"]);
}

void NoseCategoryAnimationController::OnCompleteFirstGlueAnimation() {
    Animate(gameObject(), false);
    Log::Debug("Add Next Tissue Activity");
    // Without a sprite on the gel, both the unmasking and the hiding of its child are skipped.
    if (GameObject& gel = Game()["Gel"]; SpriteOf(gel)) {
        Unmask(gel);
        Hide(gel.Child(0));
    }

    GameObject& glue = Game()["Repair Glue"];
    Hide(glue);
    // Not waited for: the tissue comes in while the hidden glue is stripped and sent away.
    AddTissueActivity();
    Strip(glue);
    SendAway(glue);
    Game().Celebrate();
    Animate(glue, false);
}

void NoseCategoryAnimationController::AddTissueActivity() {
    HandOver(Game()["Tissue"], "Tissue");
    // This is for the first layer of gel; the fading detection brings the tissue back for "Gel-2".
    BringTissueFor("Gel", Game());
}

}  // namespace treatment
