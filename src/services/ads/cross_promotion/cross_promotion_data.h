#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PromotedApp {
    std::string bundleID;
    std::string portraitImagePath;
    std::string landscapeImagePath;
};

struct InterstitialGamesList {
    using InterstitialData = PromotedApp;
    std::vector<InterstitialData> interstitialDataList;
};

struct BannerGamesList {
    using BannerData = PromotedApp;
    static constexpr int kShortestRefresh = 1, kLongestRefresh = 60 * 60;

    /// Seconds, from `kShortestRefresh` to `kLongestRefresh`.
    int bannerRefreshTime = 10;
    std::vector<BannerData> bannerDataList;
};

// The list of promoted apps. Its JSON keys are the field names, and any may be left out.
struct CrossPromotionData {
    /// A studio promotes a handful of its games; beyond this many apps a list is cut short, with a line in the log.
    static constexpr std::size_t kMostApps = 10;

    // Throws std::exception when the text is malformed or a value has the wrong type or is out of range.
    static CrossPromotionData Parse(std::string_view json);

    InterstitialGamesList interstitialGamesList;
    BannerGamesList bannerGamesList;
};
