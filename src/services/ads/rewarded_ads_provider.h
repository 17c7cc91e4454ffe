/*
 * Stubs out the banner, interstitial and app-open calls, so that a network derived from it can
 * leave them alone.
 */
#pragma once

#include "engine/core/component.h"
#include "services/ads/ads_provider.h"

/// An adapter that serves rewarded ads and no other format.
class RewardedAdsProvider : public Component, public IAdsProvider {
public:
    // The callbacks are not called, so the returned false is the caller's whole answer.
    bool ShowBannerAd(AdCallback, AdCallback, AdCallback) override { return false; }
    bool ShowInterstitialAd(AdCallback, AdCallback, AdCallback) override { return false; }
    void LoadBannerAD() override {}
    void LoadInterstitialAD() override {}
    void LoadAppOpenAD() override {}
    bool CheckInterstitialIsAvailable() override { return false; }
    bool CheckBannerIsAvailable() override { return false; }
    void HideBanner() override {}
    void ShowHideBanner() override {}
    void DestroyBanner() override {}
};
