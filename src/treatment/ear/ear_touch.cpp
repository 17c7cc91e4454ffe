/*
 * Reacts to the player's finger on the ear's tools: picking one up, tapping a container, or
 * pressing a placed cotton stick. Each handler branches on its activityName, so a tool whose name
 * matches no branch gets no special reaction. Picking up a tool moves the hand hint on from the
 * tool to its target. The treatment itself happens later, when the tool touches an object that
 * carries ItemTriggerChecks or a wipe target.
 */
#include "treatment/ear/ear_touch.h"

#include "treatment/ear/ear_category_game_manager.h"
#include "treatment/ear/item_trigger_checks.h"

namespace treatment {

using namespace ear;

namespace {

// Passes on what Dismiss reports, so that callers can tie the next hint to it.
bool Select(Thing toolHint) { return Dismiss(toolHint, Sounds().selectItems); }

void PickUpTissue() {
    Dismiss(ToolHints().tissueHandIndication, Sounds().pullOutTissueFromTissueBox);
    Sounds().tissueCleaning->Play();

    const IndicationItemsData& at = ItemHints();
    // The order matters, as the counter picks from this list. Counted from 0, pimples are 0 to 4,
    // extra pimples 5 and 6, injuries 7 to 10, and the four glue hints come twice, at 11 to 14 and
    // 15 to 18. An entry added in the middle shifts all those behind it.
    ShowDueHint(Game().counterForTissueIndication,
                {at.pimple1HandIndication, at.pimple2HandIndication, at.pimple3HandIndication, at.pimple4HandIndication,
                 at.pimple5HandIndication, at.extraPimple1HandIndication, at.extraPimple2HandIndication,
                 at.injury1HandIndication, at.injury2HandIndication, at.injury3HandIndication, at.injury4HandIndication,
                 at.repairGlue1HandIndication, at.repairGlue2HandIndication, at.repairGlue3HandIndication,
                 at.repairGlue4HandIndication, at.repairGlue1HandIndication, at.repairGlue2HandIndication,
                 at.repairGlue3HandIndication, at.repairGlue4HandIndication});
}

}  // namespace

void EarCategoryDrag::PickedUp() {
    const IndicationItemsData& items = ItemHints();
    const IndicationToolsData& tools = ToolHints();

    if (activityName == "Tissue Box") {
        PickUpTissue();
    } else if (activityName == "Pimple Tool") {
        if (Select(tools.pimpleToolHandIndication)) Show(items.blackHead1HandIndication);
        // Runs on every pick-up, whether or not the hint was dismissed, so the tool shows the
        // selected sprite.
        SpriteOf(gameObject())->sprite = Game().selectedPimpleTool;
    } else if (activityName == "Cotton Stick") {
        if (Select(tools.cottonStickHandIndication)) Show(tools.liquidBottleHandIndication2);
        HoldCottonStick(Game().selectedCottonStick);
    } else if (activityName == "Tweezer") {
        if (Select(tools.tweezerHandIndication)) Show(items.earRingCap1HandIndication);
        SortTweezer(gameObject(), 20, 18);
        Show(gameObject().Child(0));
        RefitBox();
    } else if (activityName == "Spray") {
        if (Select(tools.sprayHandIndication)) Show(items.extraDust1HandIndication);
    } else if (activityName == "Pimple Removal Tool") {
        if (!Select(tools.pimpleRemovalHandIndication)) return;
        ShowDueHint(Game().counterForPimpleRemovalIndication,
                    {items.extraPimple1HandIndication, items.extraPimple2HandIndication}, 1);
    } else if (activityName == "Repair Glue Tool") {
        // Unlike the needle above, the glue ignores the result of Select: its target hint is
        // considered at every pick-up.
        Select(tools.repairGlueHandIndication);
        ShowDueHint(Game().repairGlueIndicationCounter,
                    {items.repairGlue1HandIndication, items.repairGlue2HandIndication, items.repairGlue3HandIndication,
                     items.repairGlue4HandIndication});
    }
}

void EarCategoryDrag::StopSounds() { Sounds().tissueCleaning->Stop(); }

// The spray has its own point because its script also returns it there. The glue and the needle go
// back to where they started, and other tools share kRestPoint.
Vec3 EarCategoryDrag::RestPoint() const {
    if (activityName == "Spray") return SprayDropperAnimationData::kSprayRest;
    if (activityName == "Repair Glue Tool" || activityName == "Pimple Removal Tool") return startPosition;
    return kRestPoint;
}

void EarCategoryMouseDown::Tapped() {
    GameObject& self = gameObject();
    if (activityName == "Ear Bud Box") {
        // Switched off first, so a second tap cannot start the sequence again while the box is
        // still moving.
        EnableBox(self, false);
        Hide(ToolHints().earBudHandIndication);
        Sounds().selectItems->Play();
        // The bud becomes draggable once the box's move is over. The box is captured by reference
        // and must outlive that move.
        Game().FunctionalityPlayedAndRemoveScripts(activityName, PositionChecks::StartPosition, [&self] {
            Game().PlayAnimationOrAddScript("Ear Bud", ToolScriptCategory::BoundedDrag);
            Game().Slides().RemoveRequiredScriptToObject(self, ToolScriptCategory::Drag);
        });
    } else if (activityName == "Liquid Bottle") {
        Open();
        ReportActivityStep();
        Game().PlayAnimationOrAddScript("Cotton Stick", ToolScriptCategory::Drag);
        // Makes the bottle a target: the stick that touches it next runs CottonStickActivity,
        // which disarms the bottle again.
        Arm<ItemTriggerChecks>(self);
        Hide(ToolHints().liquidBottleHandIndication);
        Sounds().bottleCapOpen->Play();
    }
}

// All three placed sticks answer here, since BlackHeadCottonStick gives each the name "Cotton
// Stick-1". Animation and sound last as long as the press, and the prompt is hidden meanwhile.
void EarCategoryMouseUpAndDown::SetHeld(bool held) {
    if (activityName != "Cotton Stick-1") return;
    Animate(gameObject(), held);
    SetPlaying(Sounds().stickPassFromNose, held);
    gameObject().Child(1).SetActive(!held);
}

}  // namespace treatment
