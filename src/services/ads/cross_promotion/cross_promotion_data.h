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
    int bannerRefreshTime = 10;
    std::vector<BannerData> bannerDataList;
};

// The list of promoted apps. Its JSON keys are the field names, and any may be left out.
struct CrossPromotionData {
    // Throws std::exception when the text is malformed or a value has the wrong type.
    static CrossPromotionData Parse(std::string_view json);

    InterstitialGamesList interstitialGamesList;
    BannerGamesList bannerGamesList;
};
