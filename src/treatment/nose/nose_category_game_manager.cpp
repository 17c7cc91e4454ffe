/*
 * Starts the nose treatment and supplies what the shared framework asks for: the component a tool
 * gets for a tap, a drag or a wipe, the hint that points at it, and the sound of its arrival.
 * OnStart stores the hint manager before it hands out the first tool, because ToolHint reads its
 * hints through that pointer. It then arms the blackhead, and from there contacts carry the script
 * on.
 */
#include "treatment/nose/nose_category_game_manager.h"

#include "frame/levels/photos.h"
#include "services/analytics/firebase_event_controller.h"
#include "treatment/nose/nose_activities.h"
#include "treatment/nose/nose_category_fading_detection.h"
#include "treatment/nose/nose_touch.h"

namespace treatment {

Tween NoseCategoryAnimationManager::SetStartPosition(std::string_view id, Thing targetObject, Action<> onComplete) {
    // Without a target the callback is dropped uncalled and an empty Tween comes back, so nothing
    // that must happen may hang on onComplete alone.
    return targetObject ? ToolSlides::SetStartPosition(id, targetObject, std::move(onComplete)) : Tween();
}

void NoseCategoryAnimationManager::FitTap(std::string_view activityName, Thing object) {
    EnsureNamed<NoseCategoryMouseDown>(object, activityName);
}

void NoseCategoryAnimationManager::FitDrag(std::string_view activityName, Thing object) {
    EnsureNamed<NoseCategoryDrag>(object, activityName);
}

// The activity name goes unused, since the wiping component tells its layers apart by object name.
void NoseCategoryAnimationManager::FitWipe(std::string_view, Thing object) {
    object->GetOrAdd<NoseCategoryFadingDetection>();
}

void NoseCategoryGameManager::OnStart() {
    // The face level's before-photo, of the face before any treatment.
    if (ScreenShotManagerNew::instance) ScreenShotManagerNew::instance->TakeScreeShotBefore();
    FirebaseEventController::LevelStarted(LevelData::ShownNumber());
    BindNextButton();
    noseCategoryIndicationManager = NoseCategoryIndicationManager::Instance;

    // The tag set below is what the blackhead's handler compares on contact; without it the touch
    // would not start the first step.
    PlayAnimationOrAddScript("Spa Pimple Tool", ToolScriptCategory::Drag);
    (*this)["Spa Pimple Tool"].SetTag("Pimple");
    FirebaseEventController::ActivityStarted(LevelData::ShownNumber(), StaticScript::NoseActivityCounter);
    BlackHeadPimple::AddTriggerScriptToBlackHeadObject((*this)["Black Head Pimple"]);
}

void NoseCategoryGameManager::OnNextButtonPressed() {
    AudioManager::Click();
    TreatmentManager::OnNextButtonPressed();
}

Thing NoseCategoryGameManager::ToolHint(std::string_view id) const {
    const ToolHandIndication& hints = noseCategoryIndicationManager->toolHandIndication;
    if (id == "Tissue") return hints.tissueHandIndication;
    if (id == "Spa Pimple Tool") return hints.pimpleToolHandIndication;
    if (id == "Cotton Stick") return hints.cottonStickHandIndication;
    if (id == "Tweezer") return hints.tweezerHandIndication;
    if (id == "Face Glow") return hints.faceGlowHandIndication;
    // The bottle and the stick dipped into it share one hint.
    if (id == "Liquid Bottle" || id == "Cotton Stick Bottle") return hints.liquidBottleHandIndication;
    if (id == "Nose Mask Drag") return hints.noseMaskHandIndication;
    if (id == "Pimple Removal") return hints.pimpleRemovalHandIndication;
    if (id == "Repair Glue") return hints.repairGlueHandIndication;
    if (id == "Dropper Bottle") return hints.dropperHandIndication;
    // An id that is not listed gives null, which callers must allow for.
    return nullptr;
}

void NoseCategoryGameManager::PlayArrivalSound() { nose::Sounds().thingsGetInScene->Play(); }

}  // namespace treatment
