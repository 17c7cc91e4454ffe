/*
 * Fills in the whole IAdsProvider interface so that the class can be instantiated, with each
 * override passing straight to one helper that throws std::logic_error. No callback is ever run.
 */
#pragma once

#include <stdexcept>

#include "engine/core/component.h"
#include "services/ads/ads_provider.h"

/// The place kept for mediation through the first network. The game never creates one, and every operation throws.
class AdmobMediationAdsProvider : public Component, public IAdsProvider {
public:
    void Initialize() override { NotImplemented(); }
    bool ShowBannerAd(AdCallback, AdCallback, AdCallback) override { NotImplemented(); }
    bool ShowInterstitialAd(AdCallback, AdCallback, AdCallback) override { NotImplemented(); }
    bool ShowRewardedAd(AdCallback, AdCallback, AdCallback) override { NotImplemented(); }
    void LoadBannerAD() override { NotImplemented(); }
    void LoadInterstitialAD() override { NotImplemented(); }
    void LoadRewardedAD() override { NotImplemented(); }
    void LoadAppOpenAD() override { NotImplemented(); }
    // The exception would also end the search in AdsManager::ReadyProvider, where an answer of
    // false would let it go on to the next provider.
    bool CheckRewardIsAvailable() override { NotImplemented(); }
    bool CheckInterstitialIsAvailable() override { NotImplemented(); }
    bool CheckBannerIsAvailable() override { NotImplemented(); }
    void HideBanner() override { NotImplemented(); }
    void ShowHideBanner() override { NotImplemented(); }
    void DestroyBanner() override { NotImplemented(); }

private:
    // Being marked as never returning lets the bool overrides above do without a return statement.
    [[noreturn]] static void NotImplemented() {
        throw std::logic_error("AdmobMediationAdsProvider is not implemented");
    }
};
