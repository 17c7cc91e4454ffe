#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "platform/remote_config_service.h"

/// Fetches the remote configuration once analytics is up, until it succeeds, and then listens for live updates.
class RemoteConfigManager : public Component {
public:
    /// Stored as 1 once a configuration has been activated, in this run or an earlier one.
    static constexpr const char* FirebaseRemoteConfigPref = "FirebaseRemoteConfig";

    using ConfigEvent = Event<const platform::RemoteValues*>;
    /// After every fetch. After a failed one it carries the configuration last activated, or null.
    static inline ConfigEvent FirebaseRemoteConfigLoadedEvent;
    static inline ConfigEvent FirebaseRemoteConfigUpdatedEvent;
    static inline const Resets resets{FirebaseRemoteConfigLoadedEvent, FirebaseRemoteConfigUpdatedEvent};

    bool enableRemoteConfigLogs = false;

    void InitializeRemoteConfig();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void FetchDataAsync();
    void FetchComplete(const platform::FetchResult& task);
    void OnFetchActivated(bool activated);
    void OnFetchFailed();
    void LoadRemoteConfigAgain();
    void ConfigUpdateListenerEventHandler(const platform::RemoteUpdate& update);
    void OnUpdateActivated(bool activated);
    void Log(std::string_view text) const;

    const platform::RemoteValues* _remoteConfig = nullptr;
    platform::DateTime _fetchTime;
};
