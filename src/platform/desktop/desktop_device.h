#pragma once

#include <functional>

#include "platform/device.h"
#include "platform/settings.h"

namespace platform {

class DesktopDevice : public Device {
public:
    using Browser = std::function<void(const std::string& webAddress)>;

    /// With no `browser`, links open in the system's.
    DesktopDevice(const Settings& settings, Browser browser);

    bool IsNetworkReachable() const override;
    /// The game is letterboxed upright in a window of any shape.
    bool IsPortrait() const override { return true; }
    std::string ApplicationId() const override { return _applicationId; }
    /// An app counts as installed when it has a launcher entry under its identifier.
    bool IsAppInstalled(const std::string& appId) const override;
    /// A desktop has no store app, so a store link opens the store's web page. Only web addresses are opened.
    void OpenLink(const std::string& address) override;

private:
    std::string _applicationId;
    std::string _storeAddress;
    Browser _browser;
};

}  // namespace platform
