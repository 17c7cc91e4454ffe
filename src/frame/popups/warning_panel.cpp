/*
 * Offers a reward for an ad and keeps the grant in a static until the ad reports back. `Offer`
 * stores the grant, Yes asks for an ad, and `CallBack` runs the grant, which then closes the
 * prompt the same way as No does.
 */
#include "frame/popups/warning_panel.h"

#include "frame/audio/audio_manager.h"
#include "frame/levels/level_data.h"
#include "services/ads/ad_panels.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_event_controller.h"

void WarningPanel::Offer(Action<> grant) {
    Instance->OpenWarningPanel();
    claimReward = Action<std::string>(*Instance, [grant](const std::string&) {
        grant();
        Instance->OnPressingNoButton();
    });
}

void WarningPanel::OnCreate() {
    if (ClaimInstance(Instance, *this, gameObject())) gameObject().MakePersistent();
}

void WarningPanel::OnStart() {
    YesButton->onClick.Add([this] { OnPressingYesButton(); });
    NoButton->onClick.Add([this] { OnPressingNoButton(); });
}

void WarningPanel::OpenWarningPanel() {
    // Drops a hide that an earlier No may have queued, which would close the new offer.
    CancelCalls();
    warningPanel->SetActive(true);
}

void WarningPanel::OnPressingYesButton() {
    AudioManager::Click();
    FirebaseEventController::ShowRewardedAd(LevelData::ShownNumber());
    // The grant is kept here, so Yes can be pressed again later.
    if (!AdsManager::Instance->CheckRewardIsAvailable()) return AdsNotAvailable::Instance->ShowPanel();
    if (claimReward) AdsManager::Instance->ShowRewardAd([this](const std::string& status) { CallBack(status); });
}

void WarningPanel::OnPressingNoButton() {
    AudioManager::Click();
    // Without a grant, Yes starts no ad until the next `Offer`.
    claimReward = nullptr;
    CallAfter(0, [this] { warningPanel->SetActive(false); });
}

void WarningPanel::CallBack(const std::string& /*status*/) {
    FirebaseEventController::RewardedAdShown(LevelData::ShownNumber());
    claimReward("");
}
