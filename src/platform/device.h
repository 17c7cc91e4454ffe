#pragma once

#include <string>
#include <string_view>

namespace platform {

class Device {
public:
    virtual ~Device() = default;

    /// Whether any network is connected, not whether a server answers.
    virtual bool IsNetworkReachable() const = 0;
    virtual bool IsPortrait() const = 0;
    virtual std::string ApplicationId() const = 0;
    /// May throw when the system cannot be asked.
    virtual bool IsAppInstalled(const std::string& appId) const = 0;
    virtual void OpenLink(const std::string& address) = 0;
};

}  // namespace platform
