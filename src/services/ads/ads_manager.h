#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "services/ads/ads_provider.h"
#include "services/remoteconfig/remote_keys.h"

/// The persistent entry point for everything about ads. It also moves the game on from the start scene.
class AdsManager : public Component {
public:
    enum class Account { GooglePlay, AppStore, Amazon, None };
    enum class SplashSceneSwitcher { Enable, Disable };
    enum class NetworkType { None, Admob, Applovin };
    enum class UserConsent { ShowConsent, None };
    /// What the first network loads once it has started.
    enum class AdmobAdPlacements { AppOpenPlacement, RewardedPlacement, AllPlacements, None };

    static inline Handle<AdsManager> Instance;

    /// With `None`, every request for an ad fails.
    Account accountName = Account::None;
    SplashSceneSwitcher splashSceneSwitch = SplashSceneSwitcher::Disable;
    int splashSceneSwitchTime = 9;

    /// The remote configuration overrides these. The game asks only for rewarded ads.
    NetworkType rewardedNetworkType = NetworkType::None;
    NetworkType bannerNetworkType = NetworkType::None;
    NetworkType interstitialNetworkType = NetworkType::None;
    NetworkType appOpenNetworkType = NetworkType::None;
    /// Whether the game demands a connection.
    bool internetConnectivityState = false;

    std::string rewardRemoteConfigId = kRewardedNetworkKey;
    std::string bannerRemoteConfigId = kBannerNetworkKey;
    std::string interstitialRemoteConfigId = kInterstitialNetworkKey;
    std::string appOpenRemoteConfigId = kAppOpenNetworkKey;
    std::string internetConnectivity = kInternetRequiredKey;

    /// The first network's units, in the order in which they are tried.
    std::vector<std::string> admobRewardedID;
    bool enableAdmobTestAds = false;
    AdmobAdPlacements admobAdPlacement = AdmobAdPlacements::None;

    std::string maxSdkKey = "placeholder-key";
    std::string rewardedAdUnitId = "placeholder-unit";
    bool enableApplovinTestAds = false;

    UserConsent userConsent = UserConsent::None;
    std::string privacyPolicyLink, termOfUseLink;

    Template noRewardAdPanel, consentDialogue, noInternetPanel;

    /// What the last fetch gave; it shows live updates too. Null while there is no configuration.
    const platform::RemoteValues* FirebaseRemoteConfigObject = nullptr;

    bool CheckRewardIsAvailable();
    /// `onComplete` runs only if the player earns the reward. With no ad ready, a notice shows and nothing runs.
    void ShowRewardAd(AdCallback onComplete, AdCallback onSkipped = {}, AdCallback onFailed = {},
                      std::string_view placement = {});
    /// Each level's screen calls this when it starts.
    void CheckInternetConnectionStatus();
    bool IsRequiredConnectionMissing() const;

    void OnConsentUser(bool consentStatus, int userAge);
    int GetUserCurrentAge() const { return _userAge; }

    void OnFirebaseRemoteConfigLoaded(const platform::RemoteValues* config);
    void OnFirebaseRemoteConfigUpdated(const platform::RemoteValues* config);

    void OnCreate() override;

private:
    void LoadMainScene();
    void LoadScene();
    void SetAdNetworkValues(const platform::RemoteValues* config, bool initAds);
    void InternetConnectivity(const platform::RemoteValues* config);
    void ShowInternetConnectivityPanel();
    void InitializingAds();
    void InitializeAds();
    bool CheckAccount() const;
    Handle<IAdsProvider> ReadyProvider() const;

    bool _checkSceneIsAlreadyInLoading = false;
    std::vector<Handle<IAdsProvider>> _adsProviders;
    bool _isAllAdsProviderAdded = false;
    int _userAge = 0;
    Handle<GameObject> _internetConnectivityPanel, _consentPanel;
};
