/*
 * Copies the remote flags into the scene's object when it is enabled, for Flags to hand out by
 * value.
 */
#include "services/remoteconfig/remote_config.h"

#include "engine/core/game_object.h"
#include "platform/remote_config_service.h"
#include "services/ads/ads_manager.h"
#include "services/remoteconfig/remote_keys.h"

Root RemoteConfig::Flags() { return Instance ? Instance->rootObject.value_or(Root()) : Root(); }

void RemoteConfig::OnCreate() { ClaimInstance(Instance, *this, *this); }

void RemoteConfig::OnEnable() {
    const auto ads = AdsManager::Instance;
    if (ads && ads->FirebaseRemoteConfigObject) FetchData(*ads->FirebaseRemoteConfigObject);
}

void RemoteConfig::FetchData(const platform::RemoteValues& config) {
    Root flags;
    // The member pointer picks the field that belongs to the key; a key without a value gives
    // false.
    for (const auto& [key, field] : kGameFlags) flags.*field = config.Flag(key).value_or(false);
    // Stored whole, after all the fields are filled.
    rootObject = flags;
}

void RemoteConfigController::OnCreate() {
    if (ClaimInstance(Instance, *this, *this)) gameObject().MakePersistent();
}
