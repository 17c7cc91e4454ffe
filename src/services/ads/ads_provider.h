#pragma once

#include <string>

#include "engine/core/callback.h"

/// Given a status text. Any of an ad's callbacks may be empty.
using AdCallback = Action<std::string>;

/// The adapter between the ads manager and one ad network. Each Show answers whether an ad was shown.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    virtual void Initialize() = 0;
    virtual bool ShowBannerAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) = 0;
    virtual bool ShowInterstitialAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) = 0;
    virtual bool ShowRewardedAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed) = 0;
    virtual void LoadBannerAD() = 0;
    virtual void LoadInterstitialAD() = 0;
    virtual void LoadRewardedAD() = 0;
    virtual void LoadAppOpenAD() = 0;
    virtual bool CheckRewardIsAvailable() = 0;
    virtual bool CheckInterstitialIsAvailable() = 0;
    virtual bool CheckBannerIsAvailable() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowHideBanner() = 0;
    virtual void DestroyBanner() = 0;
};
