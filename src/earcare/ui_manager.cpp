/*
 * Answers the salon screen's button presses and level-end hooks, passing them on to the level's
 * asset, the coin offer and analytics.
 */
#include "earcare/ui_manager.h"

#include "earcare/level_manager.h"
#include "frame/audio/audio_manager.h"
#include "frame/levels/level_data.h"
#include "services/analytics/firebase_event_controller.h"

namespace TrelvicNew {

void UiManager::OnCreate() {
    if (ClaimInstance(Instance, *this, this)) LevelEndScreen::OnCreate();
}

void UiManager::OnNextPressedForActivities() {
    AudioManager::Click();
    // Hidden before the callback runs, so that a callback that shows the button again for a
    // further checkpoint is not undone.
    nextButtonForActivities->SetActive(false);
    CallBackForNextActivity.RunOnce();
}

void UiManager::OnLevelCompleted() {
    OfferCoins(CoinManager::CurrentCoins);
    cameraButton->SetActive(true);
}

void UiManager::ReportHome() {
    FirebaseEventController::HomePressed(LevelData::ShownNumber(), LevelManager::Instance->activityCounter);
}

void UiManager::OnPhotoTaken() { LevelManager::Instance->levelAsset->ClearLevel(); }

void UiManager::OnCovered() {
    LevelManager::Instance->levelAsset->ClearLevel();
    // A tool that was at work is gone before it could stop its sound.
    Audio::StopLoops();
}

}  // namespace TrelvicNew
