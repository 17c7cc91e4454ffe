#include "services/ads/cross_promotion/cross_promotion_data.h"

#include <nlohmann/json.hpp>

#include "platform/json_object.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PromotedApp, bundleID, portraitImagePath, landscapeImagePath)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InterstitialGamesList, interstitialDataList)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BannerGamesList, bannerRefreshTime, bannerDataList)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CrossPromotionData, interstitialGamesList, bannerGamesList)

CrossPromotionData CrossPromotionData::Parse(std::string_view json) {
    return platform::ParseJsonObject(json).get<CrossPromotionData>();
}
