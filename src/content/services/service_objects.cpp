/*
 * Creates a scene object for each service and copies the build's settings into the fields of its
 * manager. The settings come once from the current platform and go by reference to the two
 * helpers, which also attach panels. Some panels are built at once, others are handed over as
 * functions to be run on an empty object later.
 */
#include "content/services/service_objects.h"

#include "content/services/service_panels.h"
#include "platform/platform.h"
#include "services/ads/ads_manager.h"
#include "services/ads/cross_promotion/cross_promotion_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remoteconfig/remote_config_manager.h"

namespace content {
namespace {

constexpr int kLongestSplashSeconds = 30;

void BuildAdsManager(const platform::Settings& settings) {
    auto& ads = CreateObject("AdsManager").Add<AdsManager>();
    // Each read names a key and the manager's own field, so the component has to exist first.
    settings.Read("ads/accountName", ads.accountName, {"GooglePlay", "AppStore", "Amazon", "None"});
    // Nothing else moves the game on from its start scene, so this build cannot do without the switch, nor wait long.
    settings.Read("ads/splashSceneSwitch", ads.splashSceneSwitch, {"Enable"});
    // Offers a wait from 0 to 30 seconds.
    settings.Read("ads/splashSceneSwitchTime", ads.splashSceneSwitchTime, 0, kLongestSplashSeconds);
    settings.Read("ads/userConsent", ads.userConsent, {"ShowConsent", "None"});
    settings.Read("ads/rewardedNetworkType", ads.rewardedNetworkType, {"None", "Admob", "Applovin"});
    settings.Read("ads/admobRewardedID", ads.admobRewardedID);
    settings.Read("ads/admobAdPlacement", ads.admobAdPlacement,
                  {"AppOpenPlacement", "RewardedPlacement", "AllPlacements", "None"});
    settings.Read("ads/enableAdmobTestAds", ads.enableAdmobTestAds);
    settings.Read("ads/maxSdkKey", ads.maxSdkKey);
    settings.Read("ads/rewardedAdUnitId", ads.rewardedAdUnitId);
    settings.Read("ads/enableApplovinTestAds", ads.enableApplovinTestAds);
    settings.Read("links/privacyPolicy", ads.privacyPolicyLink);
    settings.Read("links/termsOfUse", ads.termOfUseLink);

    // These are the functions themselves, not calls: no such panel exists yet.
    ads.consentDialogue = ConsentDialogue;
    ads.noInternetPanel = NoInternetPanel;
    ads.noRewardAdPanel = NoRewardedAdNotice;
    // Unlike the three above, this one is built now, as a child of the manager, with its card
    // switched off.
    StandInAdScreen(ads.gameObject().AddChild("Stand-in ad"));
}

void BuildCrossPromotion(const platform::Settings& settings) {
    auto& promotion = CreateObject("CrossPromotionManager").Add<CrossPromotionManager>();
    settings.Read("crossPromotion/listAddress", promotion._plistLink);
    settings.Read("crossPromotion/accountName", promotion._accountName);
    // The panels' buttons capture `promotion` by reference, so they are hung beneath its own
    // object and share its life.
    AddCrossPromotionPanels(promotion);
}

}  // namespace

void BuildServiceObjects() {
    const platform::Settings& settings = platform::Current().settings;
    BuildAdsManager(settings);
    AdsNotAvailablePanel(CreateObject("AdsNotAvailable"));
    BuildCrossPromotion(settings);
    CreateObject("AnalyticsManager").Add<AnalyticsManager>();
    CreateObject("RemoteConfigController").Add<RemoteConfigController>();
    auto& remoteConfig = CreateObject("RemoteConfigManager").Add<RemoteConfigManager>();
    settings.Read("remoteConfig/enableRemoteConfigLogs", remoteConfig.enableRemoteConfigLogs);
}

void BuildRemoteFlags() { CreateObject("RemoteConfig").Add<RemoteConfig>(); }

}  // namespace content
