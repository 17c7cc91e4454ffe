#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/service.h"

namespace platform {

struct HttpRequest {
    std::string address;  // Anything but http and https fails.
    std::size_t maxBytes = 256 * 1024;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(15);
};

struct HttpResponse {
    std::string body;
    std::optional<std::string> error;
};

class HttpClient : public Service {
public:
    /// Returns at once. `done` runs exactly once, unless the client is destroyed first.
    virtual void Get(HttpRequest request, std::function<void(const HttpResponse&)> done) = 0;
};

}  // namespace platform
