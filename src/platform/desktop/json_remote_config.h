#pragma once

#include <filesystem>
#include <memory>

#include "platform/http_client.h"
#include "platform/remote_config_service.h"

namespace platform {

/// A remote configuration that is one JSON object of booleans and whole numbers, on a web server or in a file. Live
/// updates are found by reading it again from time to time.
class JsonRemoteConfig : public RemoteConfigService {
public:
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    struct Options {
        std::string address;  // When empty, `file` is read instead, and no thread is involved.
        std::filesystem::path file;
        std::filesystem::path keptCopy;  // Where the active values stay between runs.
        bool keepsNewValues = true;      // False where the data folder cannot be written; the kept copy is read.
        int pollSeconds = 60;
    };

    JsonRemoteConfig(Options options, std::shared_ptr<HttpClient> http, std::shared_ptr<const Clock> clock);

    void ExpectTypes(RemoteKeyTypes types) override { _types = std::move(types); }
    void Fetch(std::function<void(const FetchResult&)> done) override;
    void Activate(std::function<void(bool)> done) override;
    const RemoteValues& Active() const override { return _active; }
    void ListenForUpdates(std::function<void(const RemoteUpdate&)> listener) override;

private:
    using Error = std::optional<std::string>;

    void Advance(float seconds) override;
    /// Fills `_fetched`, or reports why not.
    void ReadSource(std::function<void(const Error&)> done);
    Error Accept(const std::function<std::string()>& readText);
    bool KeepFetched();

    Options _options;
    std::shared_ptr<HttpClient> _http;
    std::shared_ptr<const Clock> _clock;
    std::shared_ptr<bool> _alive = std::make_shared<bool>();  // The HTTP client may outlive this service.
    RemoteKeyTypes _types;
    RemoteValues _active;
    std::optional<RemoteValues> _fetched;
    Error _lastFault;  // Since the last read that succeeded.
    std::function<void(const RemoteUpdate&)> _listener;
    float _secondsSincePoll = 0;
    bool _polling = false;
};

}  // namespace platform
