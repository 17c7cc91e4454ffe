/*
 * Connects the ads manager to the mediation network for rewarded ads. `Initialize` starts the
 * network, whose answer installs the event handlers and requests the first ad; after that the
 * events keep the cycle going, as a dismissed ad or a failed display requests the next one and a
 * failed load is retried after a growing delay. The settings live in `AdsManager::Instance`, which
 * must exist before any call.
 */
#include "services/ads/max_ads_provider.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/answer.h"

namespace {

// The wait after a failed load doubles this many times, to 64 s.
constexpr int kMostDoublings = 6;

// Asked anew on each call, because the remote configuration can change the network while the game
// runs. Once another network is chosen, a retry that is still pending loads nothing and the cycle
// stops.
bool IsChosen() { return AdsManager::Instance->rewardedNetworkType == AdsManager::NetworkType::Applovin; }
platform::MediationAdNetwork& Network() { return *platform::Current().mediationAds; }
const std::string& Unit() { return AdsManager::Instance->rewardedAdUnitId; }

}  // namespace

void MaxAdsProvider::Initialize() {
    Network().Start(AdsManager::Instance->maxSdkKey, Answer(*this, &MaxAdsProvider::OnStarted));
}

void MaxAdsProvider::OnStarted() {
    Log::Debug("MAX Applovin: MAX SDK Initialized");
    InitializeRewardedAd();
    if (AdsManager::Instance->enableApplovinTestAds) Network().ShowDebugger();
}

void MaxAdsProvider::InitializeRewardedAd() {
    if (!IsChosen()) return;
    // The handlers go in before the first load, so that its result can't be missed.
    Network().rewarded = {
        .loaded = Answer(*this, &MaxAdsProvider::OnRewardedAdLoadedEvent),
        .loadFailed = Answer(*this, &MaxAdsProvider::OnRewardedAdFailedEvent),
        .displayFailed = Answer(*this, &MaxAdsProvider::OnRewardedAdFailedToDisplayEvent),
        .displayed = Answer(*this, &MaxAdsProvider::OnRewardedAdDisplayedEvent),
        .clicked = Answer(*this, &MaxAdsProvider::OnRewardedAdClickedEvent),
        .hidden = Answer(*this, &MaxAdsProvider::OnRewardedAdDismissedEvent),
        .rewardReceived = Answer(*this, &MaxAdsProvider::OnRewardedAdReceivedRewardEvent),
        .revenuePaid = Answer(*this, &MaxAdsProvider::OnRewardedAdRevenuePaidEvent),
    };
    LoadRewardedAD();
}

void MaxAdsProvider::LoadRewardedAD() {
    if (IsChosen()) Network().LoadRewarded(Unit());
}

bool MaxAdsProvider::CheckRewardIsAvailable() { return IsChosen() && Network().IsRewardedReady(Unit()); }

bool MaxAdsProvider::ShowRewardedAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) {
    if (!IsChosen()) return false;
    if (!CheckRewardIsAvailable()) {
        Log::Debug("MAX Applovin: Reward not ready yet!");
        return false;
    }
    // Stored before the ad is shown, so that its events find the callbacks of this request. True
    // means that the ad was handed to the network; a display failure is reported later, by event.
    _onCompleteRewardedAdCallBack = std::move(onComplete);
    _onSkippedRewardedAdCallBack = std::move(onSkipped);
    _onFailedRewardedAdCallBack = std::move(onFailed);
    Network().ShowRewarded(Unit());
    return true;
}

void MaxAdsProvider::OnRewardedAdLoadedEvent() {
    Log::Debug("MAX Applovin: Rewarded ad loaded");
    _rewardedRetryAttempt = 0;
}

void MaxAdsProvider::OnRewardedAdFailedEvent(const std::string& errorCode) {
    // The count goes up before the shift, so the waits are 2, 4, 8, 16, 32 and 64 seconds, and
    // stay at 64 from the sixth failure on. A successful load sets the count back to zero.
    const int delay = 1 << std::min(kMostDoublings, ++_rewardedRetryAttempt);
    Log::Debug("MAX Applovin: Rewarded ad failed to load with error code: {}", errorCode);
    _onFailedRewardedAdCallBack("Rewarded Ad Failed to load!");
    CallAfter(static_cast<float>(delay), [this] { LoadRewardedAD(); });
}

void MaxAdsProvider::OnRewardedAdFailedToDisplayEvent(const std::string& errorCode) {
    Log::Debug("MAX Applovin: Rewarded ad failed to display with error code: {}", errorCode);
    LoadRewardedAD();
}

void MaxAdsProvider::OnRewardedAdDisplayedEvent() { Log::Debug("MAX Applovin: Rewarded ad displayed"); }

void MaxAdsProvider::OnRewardedAdClickedEvent() { Log::Debug("MAX Applovin: Rewarded ad clicked"); }

void MaxAdsProvider::OnRewardedAdDismissedEvent() {
    Log::Debug("MAX Applovin: Rewarded ad dismissed");
    LoadRewardedAD();
}

void MaxAdsProvider::OnRewardedAdReceivedRewardEvent() {
    Log::Debug("MAX Applovin: Rewarded ad received reward");
    // Only this event pays out, not the dismissal. The callback stays stored until the next ad is
    // shown, so the reward may come before or after the ad is dismissed.
    _onCompleteRewardedAdCallBack("Reward Received.");
}

void MaxAdsProvider::OnRewardedAdRevenuePaidEvent(const platform::AdRevenue& paid) {
    Log::Debug("MAX Applovin: Rewarded ad revenue paid");
    Log::Debug("Revenue {}, country {}, network {}, unit {}, placement {}", paid.revenue, Network().CountryCode(),
               paid.networkName, paid.unit, paid.placement);
}
