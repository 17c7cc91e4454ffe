/*
 * Declares a provider that overrides the rewarded part of the ads interface and leaves banners and
 * interstitials to the refusals in its base. Requests come in through the public overrides, and
 * the private handlers take the reports on loading, display, clicks, reward and revenue.
 */
#pragma once

#include "platform/ad_networks.h"
#include "services/ads/rewarded_ads_provider.h"

/// The second network: it loads the next ad whenever one closes, and backs off while loads fail.
class MaxAdsProvider : public RewardedAdsProvider {
public:
    void Initialize() override;
    void LoadRewardedAD() override;
    bool CheckRewardIsAvailable() override;
    bool ShowRewardedAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override;

private:
    void OnStarted();
    void InitializeRewardedAd();

    void OnRewardedAdLoadedEvent();
    void OnRewardedAdFailedEvent(const std::string& errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& errorCode);
    void OnRewardedAdDisplayedEvent();
    void OnRewardedAdClickedEvent();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent();
    void OnRewardedAdRevenuePaidEvent(const platform::AdRevenue& paid);

    // One slot for each outcome, not a list, so there is room for one showing at a time.
    AdCallback _onCompleteRewardedAdCallBack, _onSkippedRewardedAdCallBack, _onFailedRewardedAdCallBack;
    int _rewardedRetryAttempt = 0;
};
