/*
 * Puts together the services of the desktop platform from the options and the settings file. The
 * settings are loaded first because the device and the remote configuration read them, and the
 * clock and the HTTP client are made before the services that take them. The parts are held by
 * shared pointers, so one clock, one client and one ad screen serve several owners.
 */
#include "platform/desktop/desktop_platform.h"

#include "platform/desktop/analytics_file.h"
#include "platform/desktop/curl_http_client.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/json_remote_config.h"
#include "platform/desktop/stand_in_ad_networks.h"

namespace platform {
namespace {

// One day, 86400 seconds, the upper bound given for the poll interval.
constexpr int kLongestPollSeconds = 24 * 60 * 60;

class SystemClock : public Clock {
public:
    // Rounds down to whole seconds.
    DateTime Now() const override { return floor<std::chrono::seconds>(std::chrono::system_clock::now()); }
};

// JsonRemoteConfig reads the file when the address is empty. A file named in the options therefore
// wins by leaving the address unset; otherwise the address from the settings goes in beside the
// file in the asset folder.
JsonRemoteConfig::Options RemoteConfigSource(const DesktopOptions& options, const Settings& settings) {
    JsonRemoteConfig::Options source;
    source.keptCopy = options.dataFolder / "active-remote-config.json";
    source.keepsNewValues = options.dataFolderWritable;
    settings.Read("remoteConfig/pollSeconds", source.pollSeconds, 1, kLongestPollSeconds);
    source.file = options.remoteConfigFile;
    if (source.file.empty()) {
        source.file = options.assetFolder / "remote-config.json";
        source.address = settings.Text("remoteConfig/address");
    }
    return source;
}

}  // namespace

std::unique_ptr<Platform> MakeDesktopPlatform(const DesktopOptions& options) {
    auto made = std::make_unique<Platform>();
    made->settings = Settings::Load(options.assetFolder / "settings.json");
    made->dataFolder = options.dataFolder;
    made->dataFolderWritable = options.dataFolderWritable;
    made->clock = std::make_shared<SystemClock>();
    made->device = std::make_shared<DesktopDevice>(made->settings, options.browser);
    made->http = std::make_shared<CurlHttpClient>();
    // The path is empty when the data folder cannot be written, so the analytics are not pointed
    // at a file in it.
    made->analytics =
        std::make_shared<AnalyticsFile>(options.dataFolderWritable ? options.dataFolder / "analytics.jsonl" : "",
                                        made->clock, options.onAnalyticsEvent);
    made->remoteConfig =
        std::make_shared<JsonRemoteConfig>(RemoteConfigSource(options, made->settings), made->http, made->clock);
    // Both ad networks are given this same screen.
    made->standInAd = std::make_shared<StandInAd>();
    made->consent = MakeStandInConsent();
    made->directAds = MakeStandInDirectNetwork(made->standInAd);
    made->mediationAds = MakeStandInMediationNetwork(made->standInAd);
    return made;
}

}  // namespace platform
