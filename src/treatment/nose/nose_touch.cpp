/*
 * Answers the player's touch on a tool: picking it up, tapping a bottle, or holding down the mask
 * or the cotton stick. PickedUp trades the hint at the tool for one at its target, and where a
 * tool has several targets, a counter kept in the game manager says which is due. The classes tell
 * their tools apart by activityName; Tapped and SetHeld do nothing for a name they do not know.
 */
#include "treatment/nose/nose_touch.h"

#include "treatment/nose/nose_activities.h"

namespace treatment {

using namespace nose;

void NoseCategoryDrag::PickedUp() {
    NoseCategoryGameManager& game = Game();
    const ItemsHandIndication& items = ItemHints();
    const ToolHandIndication& tools = ToolHints();
    const auto select = [](Thing toolHint) { return Dismiss(toolHint, Sounds().selectItems); };

    if (activityName == "Nose Mask Drag") {
        if (select(tools.noseMaskHandIndication)) Show(items.noseMaskHandIndication);
    } else if (activityName == "Dropper") {
        ShowDueHint(game.counterForDropperIndication, {items.injury1HandIndication, items.injury2HandIndication}, 1);
    } else if (activityName == "Spa Pimple Tool") {
        if (select(tools.pimpleToolHandIndication)) Show(items.blackHeadHandIndication);
    } else if (activityName == "Cotton Stick") {
        // The stick's first target is itself a tool, the bottle, so this hint comes from the tool
        // hints.
        if (select(tools.cottonStickHandIndication)) Show(tools.liquidBottleHandIndication);
        HoldCottonStick(game.selectedCottonStick);
    } else if (activityName == "Tissue") {
        Dismiss(tools.tissueHandIndication, Sounds().pullOutTissueFromTissueBox);
        Sounds().tissueCleaning->Play();
        // The list must keep the order in which the counter rises: the squeezes set 0, 2, 4 and 6,
        // the dropper bottle 8.
        ShowDueHint(game.counterForTissueIndication,
                    {items.noseSimplePimpleHandIndication, items.noseSpaPimple1HandIndication,
                     items.noseSpaPimple2HandIndication, items.noseSpaPimple3HandIndication,
                     items.injury1HandIndication, items.injury2HandIndication});
    } else if (activityName == "Face Glow") {
        Hide(tools.faceGlowHandIndication);
        Show(items.dustHandIndication);
        SpriteOf(gameObject())->sprite = game.selectedFaceGlow;
        Sounds().makeUpFaceGlow->Play();
        // Here the pick-up sound depends on RefitBox and not on the hint.
        if (RefitBox()) Sounds().selectItems->Play();
    } else if (activityName == "Tweezer") {
        if (select(tools.tweezerHandIndication)) Show(items.nosePinHandIndication);
        Show(gameObject().Child(0));
        RefitBox();
    } else if (activityName == "Repair Glue") {
        if (select(tools.repairGlueHandIndication)) Show(items.repairGlueHandIndication);
    } else if (activityName == "Pimple Removal" && select(tools.pimpleRemovalHandIndication)) {
        ShowDueHint(game.counterForPimpleRemovalIndication,
                    {items.noseSpaPimple1HandIndication, items.noseSpaPimple2HandIndication,
                     items.noseSpaPimple3HandIndication});
    }
}

void NoseCategoryDrag::StopSounds() {
    Sounds().makeUpFaceGlow->Stop();
    Sounds().tissueCleaning->Stop();
}

Vec3 NoseCategoryDrag::RestPoint() const {
    const bool goesBack = activityName == "Spa Pimple Tool" || activityName == "Nose Mask Drag" ||
                          activityName == "Pimple Removal" || activityName == "Repair Glue";
    // Tools not named above, such as the tweezer and the tissue, go to the common rest point
    // instead.
    return goesBack ? startPosition : kRestPoint;
}

void NoseCategoryMouseDown::Tapped() {
    if (activityName == "Dropper Bottle") {
        Hide(ToolHints().dropperHandIndication);
        Game().counterForTissueIndication = 8;
        // Without its box the bottle cannot be tapped open twice. The cotton stick's bottle keeps
        // its box, since the stick has yet to touch it.
        Remove<BoxCollider>(gameObject());
    } else if (activityName == "Cotton Stick Bottle") {
        Hide(ToolHints().liquidBottleHandIndication);
        ReportActivityStep();
        Game().PlayAnimationOrAddScript("Cotton Stick", ToolScriptCategory::Drag);
        ArmTarget(gameObject());
    } else {
        return;
    }
    Sounds().bottleCapOpen->Play();
    Open();
}

void NoseCategoryMouseDownAndUp::SetHeld(bool held) {
    if (activityName == "Nose Mask Down") {
        SetPlaying(Sounds().noseMaskRemove, held);
        // The hint is the reverse of the hold: letting go brings it back, asking the player to
        // press again.
        ItemHints().noseMaskTappingHandIndication->SetActive(!held);
        Animate(Game()["Nose Black Head"], held);
    } else if (activityName == "Cotton Stick-1") {
        SetPlaying(Sounds().stickPassFromNose, held);
        ItemHints().cottonStickTappingHandIndication->SetActive(!held);
    } else {
        return;
    }
    // The clip follows the hold, so letting go early interrupts it.
    Animate(gameObject(), held);
}

}  // namespace treatment
