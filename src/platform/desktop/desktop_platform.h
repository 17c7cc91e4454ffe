#pragma once

#include "platform/platform.h"

namespace platform {

struct DesktopOptions {
    std::filesystem::path assetFolder;  // Holds settings.json and remote-config.json.
    std::filesystem::path dataFolder;
    /// False keeps nothing new in the data folder, and reads what it holds.
    bool dataFolderWritable = true;
    /// When set, the remote configuration comes from this file, whatever the settings say.
    std::filesystem::path remoteConfigFile;
    /// When set, it is given each link in place of the system's browser.
    std::function<void(const std::string& address)> browser;
    std::function<void(const std::string& name)> onAnalyticsEvent;
};

/// No thread runs unless something is downloaded, so with a local configuration a run repeats frame for frame.
std::unique_ptr<Platform> MakeDesktopPlatform(const DesktopOptions& options);

}  // namespace platform
