/*
 * Chooses and starts the ad providers and sends rewarded ad requests to the first one that is
 * ready. The remote configuration's loaded event sets the networks and then begins the start,
 * which may wait for the consent dialogue; an update only changes the choices. Providers are
 * created once, after consent is given, already stored or not required. The same object owns the
 * consent, no-ad and no-internet panels and moves the game on from the splash scene.
 */
#include "services/ads/ads_manager.h"

#include "engine/engine.h"
#include "platform/platform.h"
#include "services/ads/admob_ads_provider.h"
#include "services/ads/max_ads_provider.h"
#include "services/remoteconfig/remote_config_manager.h"

namespace {

constexpr const char* kConsentKey = "consent";
constexpr float kNoAdNoticeSeconds = 1.5f;

void ReadNetwork(const platform::RemoteValues& config, const std::string& key, AdsManager::NetworkType& network) {
    const auto number = config.Number(key);
    // The range is checked before the cast, on the full 64-bit number, so a large one cannot wrap
    // into a valid network. A missing key, another type or a number outside the range leaves the
    // network as it was.
    if (number && *number >= 0 && *number <= static_cast<int>(AdsManager::NetworkType::Applovin)) {
        network = static_cast<AdsManager::NetworkType>(*number);
    }
}

}  // namespace

void AdsManager::OnCreate() {
    // A duplicate must leave before it subscribes, or each configuration event would be handled
    // twice.
    if (!ClaimInstance(Instance, *this, gameObject())) return;
    gameObject().MakePersistent();
    LoadMainScene();
    RemoteConfigManager::FirebaseRemoteConfigLoadedEvent.Add(
        *this, [this](const platform::RemoteValues* config) { OnFirebaseRemoteConfigLoaded(config); });
    RemoteConfigManager::FirebaseRemoteConfigUpdatedEvent.Add(
        *this, [this](const platform::RemoteValues* config) { OnFirebaseRemoteConfigUpdated(config); });
}

void AdsManager::LoadMainScene() {
    // The flag is set even when the splash switch is off, so only the first call can schedule the
    // scene.
    if (std::exchange(_checkSceneIsAlreadyInLoading, true) || splashSceneSwitch != SplashSceneSwitcher::Enable) return;
    CallAfter(static_cast<float>(splashSceneSwitchTime), [this] { LoadScene(); });
}

void AdsManager::LoadScene() {
    Log::Debug("Next Scene Loaded...");
    if (Scenes::Count() > 1) Scenes::Load(1);
    // Created hidden under this persistent object. Until this has run there is no panel, which is
    // why ShowInternetConnectivityPanel checks for one.
    if (noInternetPanel) _internetConnectivityPanel = Instantiate(noInternetPanel, gameObject()).SetActive(false);
}

void AdsManager::OnFirebaseRemoteConfigLoaded(const platform::RemoteValues* config) {
    FirebaseRemoteConfigObject = config;
    SetAdNetworkValues(config, true);
    InternetConnectivity(config);
}

void AdsManager::OnFirebaseRemoteConfigUpdated(const platform::RemoteValues* config) {
    // The providers are not started from here. They see a changed network the next time they
    // compare it with their own.
    SetAdNetworkValues(config, false);
    InternetConnectivity(config);
}

void AdsManager::SetAdNetworkValues(const platform::RemoteValues* config, bool initAds) {
    // Without a configuration the networks keep their present values, and the ads are still
    // started with them on the first load.
    if (config) {
        ReadNetwork(*config, rewardRemoteConfigId, rewardedNetworkType);
        ReadNetwork(*config, bannerRemoteConfigId, bannerNetworkType);
        ReadNetwork(*config, interstitialRemoteConfigId, interstitialNetworkType);
        ReadNetwork(*config, appOpenRemoteConfigId, appOpenNetworkType);
    }
    if (initAds) InitializingAds();
}

void AdsManager::InternetConnectivity(const platform::RemoteValues* config) {
    // A missing flag, or one of another type, keeps the present state.
    if (config) internetConnectivityState = config->Flag(internetConnectivity).value_or(internetConnectivityState);
}

void AdsManager::InitializingAds() {
    // The stored consent lets later runs skip the dialogue.
    if (userConsent == UserConsent::None || Store::GetInt(kConsentKey) > 0) return InitializeAds();
    // Under this object the dialogue outlasts the start scene, and each retried fetch finds it there.
    if (!_consentPanel) _consentPanel = Instantiate(consentDialogue, gameObject());
    _consentPanel->SetActive(true);
}

void AdsManager::OnConsentUser(bool consentStatus, int userAge) {
    // Nothing is stored on refusal or without an account, so the dialogue can be shown again.
    if (!consentStatus || !CheckAccount()) return;
    Store::SetInt(kConsentKey, 1);
    _userAge = userAge;
    InitializeAds();
}

void AdsManager::InitializeAds() {
    if (std::exchange(_isAllAdsProviderAdded, true)) return;
    // The order is also the preference: ReadyProvider returns the first one with an ad to show.
    _adsProviders = {gameObject().Add<AdMobAdsProvider>(), gameObject().Add<MaxAdsProvider>()};
    for (const auto& provider : _adsProviders) provider->Initialize();
}

bool AdsManager::CheckRewardIsAvailable() { return CheckAccount() && ReadyProvider(); }

void AdsManager::ShowRewardAd(AdCallback onComplete, AdCallback onSkipped, AdCallback onFailed, std::string_view) {
    if (!CheckAccount()) return;
    if (const auto provider = ReadyProvider()) {
        provider->ShowRewardedAd(std::move(onComplete), std::move(onSkipped), std::move(onFailed));
    } else if (noRewardAdPanel) {
        // The notice removes itself after 1.5 seconds. None of the callbacks runs in this case.
        Destroy(Instantiate(noRewardAdPanel, gameObject()), kNoAdNoticeSeconds);
    }
}

bool AdsManager::CheckAccount() const {
    if (accountName == Account::None) Log::Error("No Account Selected!");
    return accountName != Account::None;
}

Handle<IAdsProvider> AdsManager::ReadyProvider() const {
    for (const auto& provider : _adsProviders) {
        if (provider->CheckRewardIsAvailable()) return provider;
    }
    return nullptr;
}

void AdsManager::CheckInternetConnectionStatus() {
    // The panel appears a second later without a second check, but hides itself on its next update
    // if the connection is back.
    if (IsRequiredConnectionMissing()) CallAfter(1, [this] { ShowInternetConnectivityPanel(); });
}

bool AdsManager::IsRequiredConnectionMissing() const {
    // The remote switch comes first: while it is off, a missing network does not count.
    return internetConnectivityState && !platform::Current().device->IsNetworkReachable();
}

void AdsManager::ShowInternetConnectivityPanel() {
    if (_internetConnectivityPanel) _internetConnectivityPanel->SetActive(true);
}
