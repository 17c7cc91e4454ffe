/*
 * Sends real requests from the curl client to a loopback server and checks the delivered body, the
 * errors and the time a stuck request may cost. The fixture's Get turns the client's callback into
 * a return value by pumping until the answer is there. Each request therefore needs an end of its
 * own, by an answer, an error or its time limit.
 */
#include <gtest/gtest.h>

#include "platform/desktop/curl_http_client.h"
#include "support/loopback_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class HttpClientTest : public testing::Test {
protected:
    HttpResponse Get(HttpRequest request) {
        std::optional<HttpResponse> response;
        // The asking thread is noted at the call, so an answer delivered from any other thread
        // fails the test.
        client.Get(std::move(request), [&, asker = std::this_thread::get_id()](const HttpResponse& answer) {
            EXPECT_EQ(std::this_thread::get_id(), asker);
            response = answer;
        });
        for (; !response; std::this_thread::sleep_for(1ms)) client.Pump(0);
        return *response;
    }

    LoopbackServer server;
    CurlHttpClient client;
};

TEST_F(HttpClientTest, FollowsARedirectAndDeliversUpToTheSizeLimit) {
    // Three bytes with a zero in the middle, against a limit of three: the limit is inclusive, and
    // the body must not be cut at the zero.
    server.Serve("/new", std::string("a\0b", 3));
    server.Redirect("/old", server.Address("/new"));

    const auto response = Get({.address = server.Address("/old"), .maxBytes = 3});

    EXPECT_FALSE(response.error);
    EXPECT_EQ(response.body, std::string("a\0b", 3));
}

TEST_F(HttpClientTest, ReportsEveryBadAnswerAsAnErrorWithNoBody) {
    // One byte over the limit of 100 used below.
    server.Serve("/large", std::string(101, 'x'));
    server.Serve("/fine", "x");
    server.Hang("/hangs");
    server.Redirect("/loop", server.Address("/loop"));
    server.Redirect("/to-file", "file:///dev/null");
    // The temporary server is gone at the end of this statement, so its address leads to a port
    // where it no longer listens.
    const auto refused = LoopbackServer().Address("/");
    const auto withoutScheme = server.Address("/fine").substr(7);

    for (const std::string& address :
         {server.Address("/missing"), server.Address("/large"), server.Address("/hangs"), server.Address("/loop"),
          server.Address("/to-file"), refused, withoutScheme, std::string("file:///dev/null"), std::string()}) {
        const auto response = Get({.address = address, .maxBytes = 100, .timeLimit = 300ms});
        EXPECT_TRUE(response.error) << address;
        EXPECT_EQ(response.body, "") << address;
    }
}

TEST_F(HttpClientTest, AHangingServerHoldsUpNeitherAFrameNorQuitting) {
    server.Hang("/hangs");
    const auto start = std::chrono::steady_clock::now();
    {
        CurlHttpClient shortLived;
        // The callback must not run even when the client is destroyed with the request open. The
        // limit of 60 seconds lies far above the 10 allowed below, so waiting the request out
        // would fail the test.
        shortLived.Get({.address = server.Address("/hangs"), .timeLimit = 60s}, [](auto&) { ADD_FAILURE(); });
        while (server.Requests("/hangs") == 0) shortLived.Pump(0);
        shortLived.Pump(0);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

}  // namespace
}  // namespace platform
