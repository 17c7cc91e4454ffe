/*
 * Answers questions about the machine and opens links for a desktop system. Network state comes
 * from the system's list of interfaces, and installed apps are found by looking for launcher files
 * in the folders named by the environment. Links are turned into web addresses, checked, and
 * passed to the browser function chosen at construction.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL2/SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <sstream>

#include "engine/core/log.h"
#include "platform/links.h"

namespace platform {
namespace {

void OpenInSystemBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("{} cannot be opened: {}", address, SDL_GetError());
}

// A variable that is set but empty counts as unset.
std::string Environment(const char* name, const std::string& otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

// An interface may have no address at all, so that is tested before the family is read. Loopback
// is left out because it runs without any network.
bool IsConnected(const ifaddrs& link) {
    if (!link.ifa_addr || (link.ifa_flags & IFF_LOOPBACK) || !(link.ifa_flags & IFF_RUNNING)) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

}  // namespace

// An empty `browser` is replaced here, so OpenLink can call `_browser` without a test.
DesktopDevice::DesktopDevice(const Settings& settings, Browser browser)
    : _applicationId(settings.Text("applicationId")),
      _storeAddress(settings.Text("links/store")),
      _browser(browser ? std::move(browser) : OpenInSystemBrowser) {}

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* links = nullptr;
    // Not knowing must not lock the player out behind the no-internet panel.
    if (getifaddrs(&links) != 0) return true;
    bool connected = false;
    for (const ifaddrs* link = links; link && !connected; link = link->ifa_next) connected = IsConnected(*link);
    freeifaddrs(links);
    return connected;
}

bool DesktopDevice::IsAppInstalled(const std::string& appId) const {
    // A slash would lead the lookup out of the applications folder. The length 2 is given because
    // the zero byte would otherwise end the set of characters.
    if (appId.empty() || appId.find_first_of(std::string_view("/\0", 2)) != std::string::npos) return false;
    // The user's own folder is searched before the shared ones. With HOME=/home/me and neither XDG
    // variable set, the list is /home/me/.local/share, /usr/local/share, /usr/share.
    std::istringstream folders(Environment("XDG_DATA_HOME", Environment("HOME", "") + "/.local/share") + ':' +
                               Environment("XDG_DATA_DIRS", "/usr/local/share:/usr/share"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::error_code unreadable;
        if (exists(std::filesystem::path(folder) / "applications" / (appId + ".desktop"), unreadable)) return true;
    }
    return false;
}

void DesktopDevice::OpenLink(const std::string& address) {
    // The identifier in a store link is escaped already.
    const auto webAddress = address.starts_with(kStoreLinkStart)
                                ? StoreWebLink(_storeAddress, "") + address.substr(kStoreLinkStart.size())
                                : address;
    // The check comes after the translation, so an address built from the store setting has to
    // pass it too.
    if (!IsWebAddress(webAddress)) return Log::Warning("{} is not a web address and is not opened", webAddress);
    _browser(webAddress);
}

}  // namespace platform
