/*
 * Runs the level end screen of this scene and, in the upper lips level, the choice of a piercing
 * that comes before the camera button. A press on a piercing wears it at once or goes through the
 * warning panel's offer, and both ways meet in WearPiercing. Unlocks are kept in the Store under
 * one key per piercing, which is how OnEnable knows the badges to hide.
 */
#include "teethlips/hub/ui_manager.h"

#include "services/analytics/firebase_event_controller.h"
#include "teethlips/hub/activity_steps.h"
#include "teethlips/hub/hub.h"

namespace teethlips {
namespace {

constexpr int kLevelCoins = 50;

std::string PiercingKey(int i) { return "lipsPiercing" + std::to_string(i); }
const LipsPiercing& Piercings() { return Game().upperLipsTreatmentData.LipsPiercing; }

void ResetActivityCounters() {
    StaticScript::BottomLipsActivityCounter = 0;
    StaticScript::TeethActivityCounter = 0;
    StaticScript::UpperLipsActivityCounter = 0;
}

}  // namespace

void TeethAndLipsUiManager::OnCreate() {
    if (ClaimInstance(instance, *this, this)) LevelEndScreen::OnCreate();
}

void TeethAndLipsUiManager::OnEnable() {
    for (int badge = 0; badge < std::ssize(lipsRewardIcon); ++badge) {
        // Badges start after the free piercings, so badge 0 belongs to piercing 3 and reads the
        // key lipsPiercing3.
        if (Store::GetInt(PiercingKey(badge + kFreePiercings)) == 1) lipsRewardIcon[badge]->SetActive(false);
    }
}

void TeethAndLipsUiManager::ReportHome() {
    const auto report = [](int counter) { FirebaseEventController::HomePressed(LevelData::ShownNumber(), counter); };
    switch (TeethAndLipsGameManager::teethAndLips) {
        case TeethAndLips::BottomLips:
            report(StaticScript::BottomLipsActivityCounter);
            break;
        case TeethAndLips::UpperLips:
            report(StaticScript::UpperLipsActivityCounter);
            break;
        case TeethAndLips::Teeth:
            report(StaticScript::TeethActivityCounter);
            break;
    }
    // The counters are static and outlive this screen, so they are cleared here, but only after
    // the report has read them.
    ResetActivityCounters();
}

void TeethAndLipsUiManager::OnPhotoTaken() {
    FirebaseEventController::LevelCompleted(LevelData::ShownNumber());
    ResetActivityCounters();
}

void TeethAndLipsUiManager::OpenFinishPanel() {
    EndStepHints();
    OfferCoins(kLevelCoins);
    cameraButton->SetActive(true);
}

void TeethAndLipsUiManager::StartUpperLipsPiercing() {
    Piercings().lipsPiercingParent->SetActive(true);
    Piercings().LipsPiercingSelection->SetActive(true);
}

void TeethAndLipsUiManager::OnPressingLipsPiercingSelection(int i) {
    // The marks are cleared before the choice is checked, so no piercing is marked while the offer
    // is open.
    for (const Handle<GameObject>& mark : lipsSelectedIcon) mark->SetActive(false);
    AudioManager::Click();
    // Piercings 0 to 2 skip the Store. For 4 the value under lipsPiercing4 decides, and 0 leads to
    // the offer.
    if (i < kFreePiercings || Store::GetInt(PiercingKey(i)) != 0) return WearPiercing(i);
    WarningPanel::Offer([this, i] {
        Store::SetInt(PiercingKey(i), 1);
        // The list has no entries for the free piercings: piercing 4 has its badge at index 1.
        lipsRewardIcon.at(i - kFreePiercings)->SetActive(false);
        WearPiercing(i);
    });
}

void TeethAndLipsUiManager::WearPiercing(int i) {
    lipsSelectedIcon.at(i)->SetActive(true);
    Piercings().lipsPiercing->gameObject().SetActive(true);
    Piercings().lipsPiercing->sprite = Piercings().piercingList.at(i);
    OfferCoins(kLevelCoins);
    nextButtonForUpperLips->SetActive(true);
}

void TeethAndLipsUiManager::OnPressedUpperLipsNextButton() {
    Piercings().LipsPiercingSelection->SetActive(false);
    nextButtonForUpperLips->SetActive(false);
    cameraButton->SetActive(true);
}

}  // namespace teethlips
