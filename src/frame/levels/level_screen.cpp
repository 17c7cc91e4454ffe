#include "frame/levels/level_screen.h"

#include "frame/audio/audio_manager.h"
#include "frame/levels/photos.h"
#include "frame/menus/level_map.h"
#include "frame/popups/setting_panel.h"
#include "frame/popups/warning_panel.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_event_controller.h"
#include "services/remoteconfig/remote_config.h"

namespace {
constexpr float kLoadingSeconds = 3, kFlashSeconds = 0.5f;

/// Keeps the loading screen's wait in the screen's own name, so that it runs on while the level behind it is held.
class LoadingWait final : public Component {};
}  // namespace

void LevelScreen::OnCreate() { AudioManager::PlayMusic(gamePlayBg); }

void LevelScreen::OnStart() {
    levelNumber->text = fmt::format("Level {0}", LevelData::ShownNumber());
    UpdateCoinText();
    SetInventory();
    if (AdsManager::Instance) AdsManager::Instance->CheckInternetConnectionStatus();
}

void LevelScreen::UpdateCoinText() { ShowWallet(*coinText); }

void LevelScreen::SetInventory() {
    for (const AssetList& looks : assetLists) looks.Dress();
}

void LevelScreen::OnSettingPressed() { SettingPanel::OpenWithClick(); }

void LevelScreen::OnHomePressed() {
    if (_leaving) return;
    AudioManager::Click();
    Tween::KillAll();
    // A level left half way pays nothing, now or when it is played again.
    CoinManager::CurrentCoins = 0;
    ReportPending();
    if (!reportsAfterwards) ReportHome();
    AudioManager::PlayMusic(titleBg);
    PlayLoading([this] {
        if (reportsAfterwards) ReportHome();
        Scenes::Load(SceneNames::kMap);
    });
    // Nothing of the level runs on behind the loading screen: no step, wait, routine, tween or clip of it may send an
    // event, play a sound, pay or write to the store once it has been left.
    Scenes::HoldBehind(*loadingScreen);
}

void LevelScreen::PlayLoading(Action<> onComplete) {
    if (std::exchange(_leaving, true)) return;
    // A tool that is still held never sees its release behind the loading screen.
    Audio::StopLoops();
    loadingScreen->SetActive(true);
    loadingScreen->GetOrAdd<LoadingWait>().CallAfter(kLoadingSeconds, [onComplete] { onComplete(); });
    PutAway();
    OnCovered();
}

void LevelEndScreen::PutAway() {
    for (const Handle<GameObject>& object : {cameraButton, levelComplete, coinPanel}) object->SetActive(false);
}

void LevelEndScreen::OfferCoins(int coins) {
    CoinManager::CurrentCoins = coins;
    levelCompleteCoinText->text = std::to_string(coins);
}

void LevelEndScreen::OnCameraPressed() {
    if (IsLeaving() || std::exchange(_photographed, true)) return;
    AudioManager::Click();
    WhiteScreenFadingEffect([this] {
        AudioManager::Play("Camera");
        cameraButton->SetActive(false);
        ScreenShotManagerNew::instance->TakeScreenShotAfter();
        ScreenShotManagerNew::instance->UpdateFinishPanel();
        OnPhotoTaken();
        levelComplete->SetActive(true);
    });
}

void LevelEndScreen::WhiteScreenFadingEffect(Action<> callBack) {
    blackScreen->gameObject().SetActive(true);
    Tween::Fade(blackScreen, 1, kFlashSeconds).From(0).OnComplete(std::move(callBack));
    Tween::Fade(blackScreen, 0, kFlashSeconds).SetDelay(kFlashSeconds).OnComplete([this] {
        blackScreen->gameObject().SetActive(false);
    });
}

void LevelEndScreen::Claim() {
    if (_paid || IsLeaving()) return;
    AudioManager::Click();
    if (!reportsAfterwards) FirebaseEventController::ClaimPressed(LevelData::ShownNumber());
    OnClaimPressed();
    Pay(1, reportsAfterwards);
}

void LevelEndScreen::OnClaim2xPressed() {
    if (_paid || IsLeaving()) return;
    AudioManager::Click();
    FirebaseEventController::Claim2xPressed(LevelData::ShownNumber());
    OnClaimPressed();
    WarningPanel::Offer([this] { Pay(2, false); });
}

void LevelEndScreen::Pay(int times, bool reportOnLanding) {
    if (std::exchange(_paid, true)) return;
    // The coins fly out of the finish panel's purse, over the panel, which goes with the loading screen: without it the
    // cleared scene would show nothing but its ground.
    coinPanel->SetActive(true);
    CoinManager::AddCoins(times * std::exchange(CoinManager::CurrentCoins, 0));
    UpdateCoinText();
    _claimToReport = reportOnLanding;
    CoinReward::OnComplete = [this] {
        ReportPending();
        Tween::KillAll();
        AudioManager::PlayMusic(titleBg);
        PlayLoading(LeaveFinishedLevel);
    };
}

// A claim is reported once: when its coins land, or at a Home that cuts their flight short.
void LevelEndScreen::ReportPending() {
    if (std::exchange(_claimToReport, false)) FirebaseEventController::ClaimPressed(LevelData::ShownNumber());
}

void LevelEndScreen::LeaveFinishedLevel() {
    LevelData::UpdateLevelPref();
    if (RemoteConfig::Flags().nextLevelLoading) {
        Scenes::Load(SceneNames::kMap);
    } else {
        NewLevel::LoadNextLevel(LevelData::CurrentLevelNumber + 1);
    }
}
