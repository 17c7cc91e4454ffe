/*
 * Adapts the house ads to the ad network interface by forwarding banner and interstitial calls to
 * `CrossPromotionManager::Instance`, so a manager must exist before those calls are made. Nothing
 * here starts a download: an ad becomes available once one of the manager's own loaders has
 * finished with at least one picture. The rewarded calls answer false, which a caller sees as no
 * ad being ready.
 */
#pragma once

#include "engine/core/log.h"
#include "services/ads/cross_promotion/cross_promotion_manager.h"

/// The house ads as an ad network, one with no rewarded format. The ads manager does not list it.
class CrossPromotionAdsProvider : public Component, public IAdsProvider {
public:
    void Initialize() override {}
    bool ShowBannerAd(AdCallback, AdCallback, AdCallback) override { return House().ShowCrossPromotionBannerAD(); }
    bool ShowInterstitialAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) override {
        return House().ShowCrossPromotionInterstitialAD(onComplete, onSkipped, onFailed);
    }
    bool ShowRewardedAd(AdCallback, AdCallback, AdCallback) override {
        Log::Debug("This is the log from cross promotion reward call.");
        return false;
    }
    void LoadBannerAD() override { House().ShowCrossPromotionBannerAD(); }
    void LoadInterstitialAD() override {}
    void LoadRewardedAD() override {}
    void LoadAppOpenAD() override {}
    bool CheckRewardIsAvailable() override { return false; }
    bool CheckInterstitialIsAvailable() override { return House().IsCrossPromotionInterstitialIsLoaded(); }
    bool CheckBannerIsAvailable() override { return House().IsCrossPromotionBannerIsLoaded(); }
    void HideBanner() override { House().HideCrossPromotionBanner(); }
    void ShowHideBanner() override { House().ShowCrossPromotionBannerAD(); }
    // Hides the image but keeps the loaded pictures, so the banner can be shown again.
    void DestroyBanner() override { House().HideCrossPromotionBanner(); }

private:
    static CrossPromotionManager& House() { return *CrossPromotionManager::Instance; }
};
