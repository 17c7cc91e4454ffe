#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"
#include "platform/analytics_service.h"

/// Starts the analytics service, and is the only road by which an event reaches it.
class AnalyticsManager : public Component {
public:
    static inline bool FirebaseInitialized = false;
    static inline Event<> OnFirebaseInitialized;
    static inline const Resets resets{FirebaseInitialized, OnFirebaseInitialized};

    /// Lost before start-up has finished. Blanks, hyphens and colons are sent as underscores; a name of more than 40
    /// characters is an error.
    static void TriggerFirebaseEvent(std::string eventName, const platform::EventParameters& parameters = {});
    static void AnalyticsLogin();

    void OnCreate() override;
    void OnStart() override;

private:
    Routine AssignDelay();
    void OnDependenciesChecked(platform::DependencyStatus status);
    void InitializeFirebase();

    platform::DependencyStatus _dependencyStatus = platform::DependencyStatus::UnavailableOther;
};
