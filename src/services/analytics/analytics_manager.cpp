/*
 * Brings analytics up in a chain and then passes events on. OnStart waits briefly, asks for a
 * dependency check, and the answer either starts collection or ends the chain with an error. The
 * static flag set at the end of that chain is the gate that TriggerFirebaseEvent checks.
 */
#include "services/analytics/analytics_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "platform/platform.h"
#include "services/answer.h"

namespace {

constexpr int kLongestName = 40;

// The service counts UTF-16 units, and our texts are UTF-8.
int Utf16Length(std::string_view text) {
    int units = 0;
    for (const unsigned char byte : text) {
        const bool continuation = (byte & 0xC0) == 0x80;
        // A lead byte from 0xF0 up opens a four-byte character, which UTF-16 writes as a surrogate
        // pair. An emoji thus counts 2, while a two-byte é counts 1.
        if (!continuation) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

void AnalyticsManager::OnCreate() { gameObject().MakePersistent(); }

void AnalyticsManager::OnStart() { AssignDelay(); }

Routine AnalyticsManager::AssignDelay() {
    co_await Seconds(0.1f);
    platform::Current().analytics->CheckDependencies(Answer(*this, &AnalyticsManager::OnDependenciesChecked));
}

void AnalyticsManager::OnDependenciesChecked(platform::DependencyStatus status) {
    _dependencyStatus = status;
    if (_dependencyStatus == platform::DependencyStatus::Available) return InitializeFirebase();
    Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(_dependencyStatus));
}

void AnalyticsManager::InitializeFirebase() {
    platform::Current().analytics->EnableCollection();
    OnFirebaseInitialized();
    // Must be set before the login event, which TriggerFirebaseEvent would otherwise drop.
    FirebaseInitialized = true;
    AnalyticsLogin();
}

void AnalyticsManager::AnalyticsLogin() { TriggerFirebaseEvent(std::string(platform::AnalyticsService::kLoginEvent)); }

// The name is taken by value because it is edited in place.
void AnalyticsManager::TriggerFirebaseEvent(std::string eventName, const platform::EventParameters& parameters) {
    if (!FirebaseInitialized) return;
    for (char& character : eventName) {
        if (character != ' ' && character != '-' && character != ':') continue;
        Log::Debug("Special character found {0}", character);
        character = '_';
    }
    // Measured after the replacements, which swap one character for one and so keep the length. A
    // name of 40 passes and one of 41 is dropped.
    if (Utf16Length(eventName) > kLongestName) {
        return Log::Error("Error: Event Name exceed 40 characters, Firebase event will not trigger...");
    }
    Log::Debug("Firebase Event Triggered : {}", eventName);
    platform::Current().analytics->LogEvent(eventName, parameters);
}
