/*
 * Takes one rewarded ad at a time from consent to reward. Initialize asks for consent information,
 * then the form, then starts the network, and each step is begun by the answer to the one before.
 * A successful start loads an ad if the placement calls for it, and a failed load moves on to the
 * next unit in AdsManager's list. The loaded ad is held until a later load finds that it can no
 * longer be shown.
 */
#include "services/ads/admob_ads_provider.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/answer.h"

namespace {

using Placements = AdsManager::AdmobAdPlacements;

constexpr float kStartAnywaySeconds = 3;
constexpr float kRearmSeconds = 2;

// Asked anew at each use, because a remote configuration update can change the network after
// Initialize. A provider that is not chosen still starts, but loads and shows nothing.
bool IsChosen() { return AdsManager::Instance->rewardedNetworkType == AdsManager::NetworkType::Admob; }

}  // namespace

void AdMobAdsProvider::Initialize() {
    if (AdsManager::Instance->enableAdmobTestAds) Log::Debug("<color=red> Test Ads Enabled for Admob</color>");
    platform::Current().consent->UpdateInformation(/*underAgeOfConsent=*/false,
                                                   Answer(*this, &AdMobAdsProvider::OnConsentInfoUpdated));
}

void AdMobAdsProvider::OnConsentInfoUpdated(const platform::AdError& error) {
    if (error) {
        Log::Error("Error from OnConsentInfoUpdated Method start : {}", *error);
        return InitializeAdsLater();
    }
    platform::Current().consent->ShowFormIfRequired(Answer(*this, &AdMobAdsProvider::OnConsentFormDismissed));
}

void AdMobAdsProvider::OnConsentFormDismissed(const platform::AdError& error) {
    if (error) {
        Log::Error("Error From Load and Show Form Method: {}", *error);
        return InitializeAdsLater();
    }
    // Without an error there is no delay, but the consent service has the last word.
    if (platform::Current().consent->CanRequestAds()) InitializeAds();
}

// Errors from both consent steps end here, so the network is still started, three seconds later.
void AdMobAdsProvider::InitializeAdsLater() {
    CallAfter(kStartAnywaySeconds, [this] { InitializeAds(); });
}

void AdMobAdsProvider::InitializeAds() {
    // The flag is set only by a successful start, so after a failed one a further call tries
    // again.
    if (_isInitialized) return;
    Log::Debug("Mobile Ads Initializing.");
    platform::Current().directAds->Start({.pauseGameBehindAd = true, .eventsOnMainThread = true},
                                         Answer(*this, &AdMobAdsProvider::OnStarted));
}

void AdMobAdsProvider::OnStarted(bool started) {
    if (!started) return Log::Error("Mobile Ads initialization failed.");
    _isInitialized = true;
    Log::Debug("Mobile Ads initialization complete.");
    // Every named placement returns from the switch. The throw is reached only by a number that
    // matches none of them.
    switch (AdsManager::Instance->admobAdPlacement) {
        case Placements::RewardedPlacement:
        case Placements::AllPlacements:
            return LoadRewardedAD();
        case Placements::AppOpenPlacement:
        case Placements::None:
            return;
    }
    throw std::out_of_range("admobAdPlacement is out of range");
}

void AdMobAdsProvider::LoadRewardedAD() {
    if (!IsChosen()) return;
    // A ready ad is kept and nothing is requested. One that cannot be shown is released before the
    // new request, so no ad is reported as available while that request is under way.
    if (_rewardedAd) {
        if (_rewardedAd->CanBeShown()) return Log::Debug("Rewarded Ad already loaded and ready to show...");
        Log::Debug("Destroying rewarded ad.");
        _rewardedAd.reset();
    }
    Log::Debug("Loading rewarded ad.");
    const AdsManager& ads = *AdsManager::Instance;
    if (ads.admobRewardedID.empty()) return Log::Debug("Rewarded ID is empty...");

    // The index is in range because TryNextUnit goes back to 0 at the end of the list. Test ads
    // use the same unit at every step, yet the list must still have an entry to get this far.
    const std::string unit(ads.enableAdmobTestAds ? platform::DirectAdNetwork::kTestRewardedUnit
                                                  : ads.admobRewardedID.at(_rewardTierIndex));
    platform::Current().directAds->LoadRewarded(unit, CreateAdRequest(), Answer(*this, &AdMobAdsProvider::OnLoaded));
}

void AdMobAdsProvider::OnLoaded(std::shared_ptr<platform::RewardedAd> ad, const platform::AdError& error) {
    if (error) {
        Log::Error("Rewarded ad failed to load an ad with error : {}", *error);
        return TryNextUnit();
    }
    // An answer with neither ad nor error counts as a failed load, so the next unit gets its turn.
    if (!ad) {
        Log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
        return TryNextUnit();
    }
    Log::Debug("Rewarded ad loaded with response : {}", ad->ResponseInformation());
    _rewardedAd = std::move(ad);
    RegisterRewardedADEventHandlers(*_rewardedAd);
}

// With three units, failures move the index from 0 to 1 and 2. A third failure makes it 3, which
// ends the round and resets it to 0 without another load. A successful load leaves the index
// alone, so the next request begins with the unit that last answered.
void AdMobAdsProvider::TryNextUnit() {
    if (++_rewardTierIndex < std::ssize(AdsManager::Instance->admobRewardedID)) return LoadRewardedAD();
    _rewardTierIndex = 0;
}

// These handlers only log and capture nothing, so they do not depend on the provider's lifetime.
// The reward arrives through Show instead.
void AdMobAdsProvider::RegisterRewardedADEventHandlers(platform::RewardedAd& ad) {
    auto& on = ad.events;
    on.paid = [](std::int64_t value, const std::string& code) { Log::Debug("Rewarded ad paid {0} {1}.", value, code); };
    on.impressionRecorded = [] { Log::Debug("Rewarded ad recorded an impression."); };
    on.clicked = [] { Log::Debug("Rewarded ad was clicked."); };
    on.opened = [] { Log::Debug("Rewarded ad full screen content opened."); };
    on.closed = [] { Log::Debug("Rewarded ad full screen content closed."); };
    on.failedToOpen = [](const std::string& error) {
        Log::Error("Rewarded ad failed to open full screen content with error : {}", error);
    };
}

bool AdMobAdsProvider::CheckRewardIsAvailable() { return IsChosen() && _rewardedAd && _rewardedAd->CanBeShown(); }

bool AdMobAdsProvider::ShowRewardedAd(AdCallback onComplete, AdCallback, AdCallback) {
    if (!IsChosen()) return false;
    if (!CheckRewardIsAvailable()) {
        Log::Error("Rewarded ad is not ready yet.");
        // The request is for a later attempt; this one still returns false.
        LoadRewardedAD();
        return false;
    }
    // The callback is copied into the action because the reward comes after this method has
    // returned.
    _rewardedAd->Show(Action<>(*this, [this, onComplete] {
        onComplete("Rewarded Completed");
        CallAfter(kRearmSeconds, [this] { EnableAppOpenCheck(); });
    }));
    return true;
}

// Loads the next rewarded ad, two seconds after a reward, and only when all placements are in use.
void AdMobAdsProvider::EnableAppOpenCheck() {
    Log::Debug("MY LOG: Activating App Open Check");
    if (AdsManager::Instance->admobAdPlacement == Placements::AllPlacements) LoadRewardedAD();
}
