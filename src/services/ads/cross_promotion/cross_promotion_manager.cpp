/*
 * Shows the loaded house ads and handles presses on them. Showing picks a random picture and
 * remembers its index, and a press uses that index to find the app's store page. An interstitial
 * also silences the audio sources until it is clicked or closed, both of which end in
 * `FinishInterstitial`. The ready flags, set by the loaders, guard the picture lists against being
 * used while empty.
 */
#include "services/ads/cross_promotion/cross_promotion_manager.h"

#include "engine/engine.h"
#include "platform/links.h"
#include "platform/platform.h"

namespace {

void OpenStorePage(const std::string& bundleID) { platform::Current().device->OpenLink(platform::StoreLink(bundleID)); }

/// Returns the index of the picture that it chose.
int ShowAnyOf(const std::vector<Sprite>& pictures, Image& image) {
    const int index = Random::Int(0, static_cast<int>(pictures.size()));
    image.sprite = pictures.at(index);
    image.preserveAspect = true;
    return index;
}

}  // namespace

void CrossPromotionManager::OnCreate() {
    Instance = *this;
    gameObject().MakePersistent();
}

// A failed query counts as not installed, so the app is still promoted.
bool CrossPromotionManager::IsAppInstalled(const std::string& bundleID) {
    try {
        return platform::Current().device->IsAppInstalled(bundleID);
    } catch (const std::exception& error) {
        Log::Warning("CrossPromotion: Exception : {} , ID:{}", error.what(), bundleID);
        return false;
    }
}

bool CrossPromotionManager::ShowCrossPromotionInterstitialAD(AdCallback onComplete, AdCallback onSkipped,
                                                             AdCallback onFailed) {
    if (!_isCrossPromotionInterstitialReady) {
        Log::Debug("CrossPromotion: CrossPromotion Interstitial is not ready yet!");
        return false;
    }
    _onInterstitialComplete = std::move(onComplete);
    _onInterstitialSkipped = std::move(onSkipped);
    _onInterstitialFailed = std::move(onFailed);

    // If one is showing already, its silence must not be taken for the player's volumes.
    RestoreVolumes();
    for (const auto& source : FindComponents<AudioSource>()) {
        // Saves the old volume and mutes in one step: a source at 0.8 is stored as 0.8 and set to
        // 0. Sources that start to exist later are not muted.
        _silencedVolumes.emplace_back(source, std::exchange(source->volume, 0));
    }
    _currentInterstitialADIndex = ShowAnyOf(interstitialSprites, *interstitialADImage);
    interstitialPanel->SetActive(true);
    return true;
}

void CrossPromotionManager::OnCrossPromotionInterstitialADClicked() {
    OpenStorePage(interstitialStoreID.at(_currentInterstitialADIndex));
    FinishInterstitial();
}

void CrossPromotionManager::OnCrossPromotionInterstitialADClosed() {
    FinishInterstitial();
    Log::Debug("CrossPromotion: Closing interstitial AD CP");
}

void CrossPromotionManager::FinishInterstitial() {
    RestoreVolumes();
    _onInterstitialComplete("Cross-promotion Interstitial");
    _onInterstitialComplete = _onInterstitialSkipped = _onInterstitialFailed = nullptr;
    interstitialPanel->SetActive(false);
    _isCrossPromotionBannerAlreadyShowing = false;
}

void CrossPromotionManager::RestoreVolumes() {
    // Emptying the list first makes a second call harmless. A source may have been destroyed while
    // the ad was up, hence the check on its handle.
    for (const auto& [source, volume] : std::exchange(_silencedVolumes, {})) {
        if (source) source->volume = volume;
    }
}

bool CrossPromotionManager::ShowCrossPromotionBannerAD() {
    // False also means that a banner is up already; `RefreshCrossPromotionBannerAD` replaces that
    // one with a new pick.
    if (!_isCrossPromotionBannerReady || _isCrossPromotionBannerAlreadyShowing) return false;
    RefreshCrossPromotionBannerAD();
    return true;
}

void CrossPromotionManager::RefreshCrossPromotionBannerAD() {
    if (!_isCrossPromotionBannerReady) return;
    HideCrossPromotionBanner();
    _currentBannerADIndex = ShowAnyOf(bannerSprites, *bannerADImage);
    bannerADImage->gameObject().SetActive(true);
    _isCrossPromotionBannerAlreadyShowing = true;
}

void CrossPromotionManager::HideCrossPromotionBanner() {
    bannerADImage->gameObject().SetActive(false);
    _isCrossPromotionBannerAlreadyShowing = false;
}

void CrossPromotionManager::OnCrossPromotionBannerClicked() {
    const std::string& bundleID = bannerStoreID.at(_currentBannerADIndex);
    Log::Debug("{}", bundleID);
    OpenStorePage(bundleID);
}
