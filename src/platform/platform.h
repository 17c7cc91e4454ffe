#pragma once

#include <filesystem>
#include <memory>

#include "platform/ad_networks.h"
#include "platform/analytics_service.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/remote_config_service.h"
#include "platform/settings.h"
#include "platform/stand_in_ad.h"

namespace platform {

/// Everything that a phone and its service providers would supply. Any member may be replaced before the first scene
/// loads, which is how tests put in fakes.
class Platform {
public:
    /// The newest platform is the current one for as long as it lives.
    Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    /// Delivers the services' answers. Call it once a frame, with the real time since the last one.
    void Pump(float seconds);

    Settings settings;
    std::filesystem::path dataFolder;
    /// False where the folder cannot be written, which has been said: nothing more is written there.
    bool dataFolderWritable = true;

    std::shared_ptr<Clock> clock;
    std::shared_ptr<Device> device;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<RemoteConfigService> remoteConfig;
    std::shared_ptr<StandInAd> standInAd;
    std::shared_ptr<ConsentService> consent;
    std::shared_ptr<DirectAdNetwork> directAds;
    std::shared_ptr<MediationAdNetwork> mediationAds;
};

/// Throws std::logic_error when there is none.
Platform& Current();

}  // namespace platform
