/*
 * Builds store links with the app id escaped for a query, and tells web addresses from others.
 */
#include "platform/links.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {
namespace {

// Works byte by byte: a space becomes %20. The cast keeps bytes above 127 positive, so each gives
// exactly two hex digits.
std::string EscapeQueryValue(std::string_view value) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : value) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    std::string start(address.substr(0, 8));
    std::ranges::transform(start, start.begin(), [](unsigned char c) { return std::tolower(c); });
    return start.starts_with("http://") || start.starts_with("https://");
}

std::string StoreLink(std::string_view appId) { return std::string(kStoreLinkStart) + EscapeQueryValue(appId); }

std::string StoreWebLink(std::string_view storeAddress, std::string_view appId) {
    return fmt::format("{}/store/apps/details?id={}", storeAddress, EscapeQueryValue(appId));
}

}  // namespace platform
