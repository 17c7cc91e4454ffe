/*
 * Supplies the ear treatment's own parts for the tool handling: which component makes an object
 * tappable, draggable or wipeable, and which hint belongs to a tool. OnStart gets the hint manager
 * and offers the ear bud box as the first tool.
 */
#include "treatment/ear/ear_category_game_manager.h"

#include "treatment/ear/ear_touch.h"
#include "treatment/ear/ear_wipes.h"

namespace treatment {

void AnimationManager::FitTap(std::string_view activityName, Thing object) {
    EnsureNamed<EarCategoryMouseDown>(object, activityName);
}

void AnimationManager::FitDrag(std::string_view activityName, Thing object) {
    EnsureNamed<EarCategoryDrag>(object, activityName);
}

void AnimationManager::FitWipe(std::string_view activityName, Thing object) {
    EnsureNamed<EarCategoryFading>(object, activityName);
}

void AnimationManager::FitBox(std::string_view activityName, Thing object) {
    // Checked before AddBox, after which a box would be found every time. A cotton stick that
    // already has one is not reshaped here.
    const bool first = !Fitted<BoxCollider>(object);
    BoxCollider& box = AddBox(object);
    if (first && activityName == "Cotton Stick") ShapeLikeCottonStick(box);
}

void EarCategoryGameManager::OnStart() {
    // Set before the first tool is offered, since ToolHint reads through this pointer without a
    // check.
    earCategoryIndicationManager = EarCategoryIndicationManager::Instance;
    PlayAnimationOrAddScript("Ear Bud Box", ToolScriptCategory::MouseDown);
    BindNextButton();
}

GameObject& EarCategoryGameManager::Numbered(std::string_view pattern, int number) const {
    // The pattern is known only at run time, so a malformed one throws there. "Cotton Stick-{}"
    // with 2 looks up "Cotton Stick-2".
    return (*this)[fmt::format(fmt::runtime(pattern), number)];
}

Thing EarCategoryGameManager::ToolHint(std::string_view id) const {
    const IndicationToolsData& hints = earCategoryIndicationManager->indicationToolsData;
    if (id == "Tissue Box") return hints.tissueHandIndication;
    if (id == "Pimple Tool") return hints.pimpleToolHandIndication;
    if (id == "Cotton Stick") return hints.cottonStickHandIndication;
    if (id == "Tweezer") return hints.tweezerHandIndication;
    if (id == "Spray") return hints.sprayHandIndication;
    if (id == "Liquid Bottle") return hints.liquidBottleHandIndication;
    if (id == "Ear Bud" || id == "Ear Bud Box") return hints.earBudHandIndication;
    if (id == "Pimple Removal Tool") return hints.pimpleRemovalHandIndication;
    if (id == "Repair Glue Tool") return hints.repairGlueHandIndication;
    if (id == "Dropper Bottle") return hints.dropperHandIndication;
    // Ids must match exactly; any other gives null, so callers have to allow for a tool without a
    // hint.
    return nullptr;
}

void EarCategoryGameManager::PlayArrivalSound() { ear::Sounds().thingsGetInScene->Play(); }

}  // namespace treatment
