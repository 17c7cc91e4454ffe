#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kStoreLinkStart = "market://details?id=";

bool IsWebAddress(std::string_view address);

/// The link that opens an app's page in the phone's store app.
std::string StoreLink(std::string_view appId);

/// The same page on the store's web site.
std::string StoreWebLink(std::string_view storeAddress, std::string_view appId);

}  // namespace platform
