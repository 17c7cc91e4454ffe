#pragma once

#include <filesystem>

#include "engine/core/routine.h"
#include "engine/ui/canvas.h"
#include "services/ads/ads_provider.h"
#include "services/ads/cross_promotion/cross_promotion_data.h"

class AudioSource;

/// House ads for other apps: a list and its pictures are downloaded and cached, and a press on a picture opens that
/// app's store page. It does nothing until a loader is called, and the game calls none.
class CrossPromotionManager : public Component {
public:
    /// The newest one.
    static inline Handle<CrossPromotionManager> Instance;

    /// The address of the list, and the name of this game's cache folder.
    std::string _plistLink, _accountName;
    Handle<GameObject> interstitialPanel;
    Handle<Image> interstitialADImage, bannerADImage;

    CrossPromotionData crossPromotionData;
    std::vector<Sprite> interstitialSprites, bannerSprites;
    /// The app of each picture.
    std::vector<std::string> interstitialStoreID, bannerStoreID;

    /// The list and both kinds of picture. A damaged list is downloaded afresh.
    void LoadDataFileFromLocal();
    /// The list, and then the full-screen pictures.
    Routine LoadDataFileFromServer();
    void LoadCrossPromotionInterstitialADFromServer();
    void LoadCrossPromotionBannerADFromServer();

    bool IsCrossPromotionInterstitialIsLoaded() const { return _isCrossPromotionInterstitialReady; }
    /// The game is silent while it shows. `onComplete` runs however the player leaves it.
    bool ShowCrossPromotionInterstitialAD(AdCallback onComplete, AdCallback onSkipped = {}, AdCallback onFailed = {});
    void OnCrossPromotionInterstitialADClicked();
    void OnCrossPromotionInterstitialADClosed();

    bool IsCrossPromotionBannerIsLoaded() const { return _isCrossPromotionBannerReady; }
    bool ShowCrossPromotionBannerAD();
    void RefreshCrossPromotionBannerAD();
    void HideCrossPromotionBanner();
    void OnCrossPromotionBannerClicked();

    static bool IsAppInstalled(const std::string& bundleID);

    void OnCreate() override;

private:
    /// One kind of picture, as the loaders see it.
    struct Format;
    Format Interstitials();
    Format Banners();

    void AcceptDownloadedList(const std::string& text);
    Routine DownloadPictures(Format format);
    void ReadCachedPictures(const Format& format);
    void FinishLoading(const Format& format, std::string_view source);
    std::filesystem::path CacheFolder() const;
    std::filesystem::path CacheFile(const Format& format) const;

    void RestoreVolumes();
    void FinishInterstitial();

    std::filesystem::path _crossPromotionCommonLinkPath;
    int _loadingTries = 0;
    /// The record that each loader has reached.
    int _interstitialADCounter = 0, _bannerADCounter = 0;
    Routine _interstitialDownload, _bannerDownload;

    int _currentInterstitialADIndex = 0, _currentBannerADIndex = 0;
    bool _isCrossPromotionInterstitialReady = false;
    bool _isCrossPromotionBannerReady = false;
    bool _isCrossPromotionBannerAlreadyShowing = false;
    AdCallback _onInterstitialComplete, _onInterstitialSkipped, _onInterstitialFailed;
    std::vector<std::pair<Handle<AudioSource>, float>> _silencedVolumes;
};
