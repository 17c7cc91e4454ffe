/*
 * Turns the JSON text of the promoted apps into `CrossPromotionData`, and refuses the whole text
 * when one value is bad. The generated converters leave a missing key at its default; the banner
 * list has a handwritten pair so that its refresh time can be checked. `Parse` then shortens both
 * lists.
 */
#include "services/ads/cross_promotion/cross_promotion_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/json_object.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PromotedApp, bundleID, portraitImagePath, landscapeImagePath)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InterstitialGamesList, interstitialDataList)

void to_json(nlohmann::json& json, const BannerGamesList& list) {
    json = {{"bannerRefreshTime", list.bannerRefreshTime}, {"bannerDataList", list.bannerDataList}};
}

void from_json(const nlohmann::json& json, BannerGamesList& list) {
    if (const auto refresh = json.find("bannerRefreshTime"); refresh != json.end()) {
        const auto seconds =
            platform::JsonNumber(*refresh, BannerGamesList::kShortestRefresh, BannerGamesList::kLongestRefresh);
        // A bad time is not clamped but ends the whole parse: 0 and 3601 both throw, while 1 and
        // 3600 pass.
        if (!seconds) {
            throw std::runtime_error(fmt::format("bannerRefreshTime {} is not a whole number of seconds from {} to {}",
                                                 platform::JsonExcerpt(*refresh), BannerGamesList::kShortestRefresh,
                                                 BannerGamesList::kLongestRefresh));
        }
        list.bannerRefreshTime = *seconds;
    }
    list.bannerDataList = json.value("bannerDataList", list.bannerDataList);
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CrossPromotionData, interstitialGamesList, bannerGamesList)

namespace {

// Of 14 apps the first 10 stay, in their order. All 14 have been converted by then, so a malformed
// twelfth entry still makes `Parse` throw.
void CutShort(std::vector<PromotedApp>& apps, std::string_view kind) {
    if (apps.size() <= CrossPromotionData::kMostApps) return;
    Log::Warning("CrossPromotion: the list holds {} {} apps, of which only the first {} are taken", apps.size(), kind,
                 CrossPromotionData::kMostApps);
    apps.resize(CrossPromotionData::kMostApps);
}

}  // namespace

CrossPromotionData CrossPromotionData::Parse(std::string_view json) {
    auto data = platform::ParseJsonObject(json).get<CrossPromotionData>();
    CutShort(data.interstitialGamesList.interstitialDataList, "interstitial");
    CutShort(data.bannerGamesList.bannerDataList, "banner");
    return data;
}
