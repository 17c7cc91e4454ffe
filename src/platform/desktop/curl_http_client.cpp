/*
 * Downloads over HTTP with libcurl, one thread for each request, and hands the answers over on the
 * thread that calls Advance. Get starts Perform through std::async and keeps the future beside the
 * callback; Advance polls the futures and runs the callbacks of those that are ready. Inside
 * Perform, libcurl calls Receive for arriving bytes and ShouldStop for progress, and both work on
 * the same Download. The transfers share the flag `_abandoned`, which the destructor raises so
 * that those still running end early.
 */
#include "platform/desktop/curl_http_client.h"

#include <curl/curl.h>

#include <memory>

#include "platform/links.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 5;

struct Download {
    std::string body;
    std::size_t maxBytes;
    const std::atomic<bool>& abandoned;
    bool tooLarge = false;
};

// Counts what arrives, since a server need not announce the length or tell the truth about it.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& download = *static_cast<Download*>(context);
    // Checked before the append, so the body never grows past the limit: with 8 bytes held and a
    // limit of 10, a piece of 3 is refused. Taking fewer bytes than were offered makes libcurl end
    // the transfer.
    download.tooLarge = download.body.size() + count > download.maxBytes;
    if (download.tooLarge) return 0;
    download.body.append(bytes, count);
    return count;
}

// Any result but zero makes libcurl break off the transfer.
int ShouldStop(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Download*>(context)->abandoned ? 1 : 0;
}

HttpResponse Failure(std::string why) { return {.body = {}, .error = std::move(why)}; }

HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& abandoned) {
    // libcurl takes a C string and would stop at a zero byte, so the address it used would not be
    // the one checked here.
    if (!IsWebAddress(request.address) || request.address.find('\0') != std::string::npos) {
        return Failure("not an http or https address");
    }
    // A static local is initialised once even when several transfers start together, and a failure
    // is kept for the later ones.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) return Failure(curl_easy_strerror(started));
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    if (!handle) return Failure("out of memory");

    Download download{.body = {}, .maxBytes = request.maxBytes, .abandoned = abandoned};
    const bool secure = request.address[4] != ':';
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A request that began encrypted may not be redirected to plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
    // Timeouts must not rely on signals, since this runs on threads other than the main one.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    // libcurl leaves progress calls off by default, and ShouldStop would then never run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &download);

    const CURLcode result = curl_easy_perform(curl);
    // Comes before the general result, which would show the refusal by Receive as a mere write
    // error.
    if (download.tooLarge) return Failure("the answer is too large");
    if (result != CURLE_OK) return Failure(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 2) return Failure("HTTP status " + std::to_string(status));
    return {.body = std::move(download.body), .error = std::nullopt};
}

}  // namespace

// `_transfers` is declared after `_abandoned` and so destroyed first. Each future from std::async
// waits there for its thread, so the flag outlives its readers.
CurlHttpClient::~CurlHttpClient() { _abandoned = true; }

void CurlHttpClient::Get(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    _transfers.push_back(
        {std::async(std::launch::async, Perform, std::move(request), std::cref(_abandoned)), std::move(done)});
}

void CurlHttpClient::Advance(float) {
    std::list<Transfer> finished;
    for (auto next = _transfers.begin(); next != _transfers.end();) {
        // Steps on before the splice, which moves the node, and an iterator to it, into the other
        // list.
        const auto transfer = next++;
        if (transfer->response.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            finished.splice(finished.end(), _transfers, transfer);
        }
    }
    // The finished transfers have left `_transfers` by now, so a callback may call Get without
    // disturbing a loop over that list.
    for (auto& transfer : finished) transfer.done(transfer.response.get());
}

}  // namespace platform
