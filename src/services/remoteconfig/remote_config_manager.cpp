/*
 * Runs the remote configuration through a chain of callbacks. The analytics event starts a fetch,
 * a finished fetch is activated, and activation announces the values and begins listening for
 * updates. A failure in fetching or activation goes through OnFetchFailed, which announces what
 * there is and books another attempt. The stored pref tells later failures whether a configuration
 * has ever been activated.
 */
#include "services/remoteconfig/remote_config_manager.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "platform/platform.h"
#include "services/analytics/analytics_manager.h"
#include "services/answer.h"
#include "services/remoteconfig/remote_keys.h"

namespace {

constexpr float kRetrySeconds = 60;
constexpr std::string_view kRetryCall = "retry";

platform::RemoteConfigService& Service() { return *platform::Current().remoteConfig; }

platform::RemoteKeyTypes KeyTypes() {
    platform::RemoteKeyTypes types{
        .flags = {kInternetRequiredKey},
        .numbers = {kRewardedNetworkKey, kBannerNetworkKey, kInterstitialNetworkKey, kAppOpenNetworkKey}};
    // Taken from the table that RemoteConfig also reads, so a flag added there is declared here
    // too.
    for (const auto& flag : kGameFlags) types.flags.push_back(flag.first);
    return types;
}

}  // namespace

void RemoteConfigManager::OnCreate() {
    gameObject().MakePersistent();
    // Done before subscribing, so the types are known before the event can start a fetch.
    Service().ExpectTypes(KeyTypes());
    AnalyticsManager::OnFirebaseInitialized.Add(*this, [this] { InitializeRemoteConfig(); });
}

void RemoteConfigManager::OnDestroy() {
    // Hands over an empty callback in place of the update handler.
    if (AnalyticsManager::FirebaseInitialized) Service().ListenForUpdates({});
}

void RemoteConfigManager::InitializeRemoteConfig() {
    Log("Remote Config: Initializing Remote Config...");
    FetchDataAsync();
}

void RemoteConfigManager::FetchDataAsync() {
    Log("Remote Config: Fetching data...");
    Service().Fetch(Answer(*this, &RemoteConfigManager::FetchComplete));
}

void RemoteConfigManager::FetchComplete(const platform::FetchResult& task) {
    using enum platform::FetchResult::Status;
    if (task.status == Unfinished) return Log::Error("Remote Config: Retrieval hasn't finished.");
    // Taken before the failure check, because OnFetchFailed may pass it on. It points at the
    // service's own values and is not a copy.
    _remoteConfig = &Service().Active();
    _fetchTime = task.time;
    if (task.status == Failed) return OnFetchFailed();
    // Fetched values are not in force until they are activated, so success is announced in
    // OnFetchActivated.
    Service().Activate(Answer(*this, &RemoteConfigManager::OnFetchActivated));
}

void RemoteConfigManager::OnFetchActivated(bool activated) {
    if (!activated) return OnFetchFailed();
    Log(fmt::format("Remote Config: Remote data loaded and ready for use. Last fetch time {0}.",
                    platform::FormatDateTime(_fetchTime)));
    // Stored before the event, so a listener that reads the pref already finds 1.
    Store::SetInt(FirebaseRemoteConfigPref, 1);
    FirebaseRemoteConfigLoadedEvent(_remoteConfig);
    Service().ListenForUpdates(Answer(*this, &RemoteConfigManager::ConfigUpdateListenerEventHandler));
}

void RemoteConfigManager::OnFetchFailed() {
    const bool kept = Store::GetInt(FirebaseRemoteConfigPref) == 1;
    Log(kept ? "Remote Config: Data loaded from previous state..."
             : "Remote Config: Data not loaded or not available yet...");
    // Listeners must be ready for null, which they get as long as no configuration has ever been
    // activated.
    FirebaseRemoteConfigLoadedEvent(kept ? _remoteConfig : nullptr);
    LoadRemoteConfigAgain();
}

void RemoteConfigManager::LoadRemoteConfigAgain() {
    // A live update can fail while a retry is waiting, and must not start a second chain of them.
    CancelCalls(kRetryCall);
    // The name lets CancelCalls find this call. Attempts are not limited: after three failures in
    // a row, the fourth fetch starts at least 180 seconds after the first.
    CallAfterRealTime(
        kRetrySeconds, [this] { InitializeRemoteConfig(); }, kRetryCall);
}

void RemoteConfigManager::ConfigUpdateListenerEventHandler(const platform::RemoteUpdate& update) {
    if (update.error) return Log(fmt::format("Remote Config: Error occurred while listening: {0}", *update.error));
    Log(fmt::format("Remote Config: Updated keys: {}", fmt::join(update.updatedKeys, ", ")));
    Service().Activate(Answer(*this, &RemoteConfigManager::OnUpdateActivated));
}

void RemoteConfigManager::OnUpdateActivated(bool activated) {
    // A failed update falls back to the full fetch, which on success registers the listener again.
    if (!activated) return OnFetchFailed();
    Log("Remote Config: Remote data updated and ready for use...");
    Store::SetInt(FirebaseRemoteConfigPref, 1);
    FirebaseRemoteConfigUpdatedEvent(_remoteConfig);
}

// Before :: the compiler ignores functions, so Log::Info means the engine's logger and not this
// method. Errors sent straight to Log::Error do not depend on the switch.
void RemoteConfigManager::Log(std::string_view text) const {
    if (enableRemoteConfigLogs) Log::Info("{}", text);
}
