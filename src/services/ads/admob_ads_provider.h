#pragma once

#include "platform/ad_networks.h"
#include "services/ads/rewarded_ads_provider.h"

/// The first network: its own consent form comes first, and its units are tried one after another.
class AdMobAdsProvider : public RewardedAdsProvider {
public:
    void Initialize() override;
    void LoadRewardedAD() override;
    bool CheckRewardIsAvailable() override;
    /// Only `onComplete` is ever run.
    bool ShowRewardedAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override;

    bool CheckADsInitialized() const { return _isInitialized; }

private:
    void OnConsentInfoUpdated(const platform::AdError& error);
    void OnConsentFormDismissed(const platform::AdError& error);
    void InitializeAdsLater();
    void InitializeAds();
    void OnStarted(bool started);
    void OnLoaded(std::shared_ptr<platform::RewardedAd> ad, const platform::AdError& error);
    void TryNextUnit();
    void EnableAppOpenCheck();
    static platform::AdRequest CreateAdRequest() { return {}; }
    static void RegisterRewardedADEventHandlers(platform::RewardedAd& ad);

    bool _isInitialized = false;
    std::shared_ptr<platform::RewardedAd> _rewardedAd;
    int _rewardTierIndex = 0;
};
