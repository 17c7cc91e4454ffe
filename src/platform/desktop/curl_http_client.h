#pragma once

#include <atomic>
#include <future>
#include <list>

#include "platform/http_client.h"

namespace platform {

/// Each transfer runs on a thread of its own, which shares nothing with the game but its result.
class CurlHttpClient : public HttpClient {
public:
    ~CurlHttpClient() override;

    void Get(HttpRequest request, std::function<void(const HttpResponse&)> done) override;

private:
    struct Transfer {
        std::future<HttpResponse> response;
        std::function<void(const HttpResponse&)> done;
    };

    void Advance(float seconds) override;

    std::atomic<bool> _abandoned = false;
    std::list<Transfer> _transfers;
};

}  // namespace platform
