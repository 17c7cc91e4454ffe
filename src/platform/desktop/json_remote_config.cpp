/*
 * Reads a remote configuration from a web address or a file, and keeps the fetched values apart
 * from the active ones. ReadSource gets the text and Accept parses it into `_fetched`; only
 * KeepFetched, run by Activate, copies that into `_active` and the kept copy on disk. Once a
 * listener is set, Advance reads the source again at each interval and reports the keys that
 * differ from the active values. File reads answer through NextFrame, downloads through the HTTP
 * client's callback.
 */
#include "platform/desktop/json_remote_config.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/json_object.h"

namespace platform {
namespace {

// Values that are neither booleans nor whole numbers are passed over, unless their key is
// expected, which fails the whole document. From {"a": true, "b": 3.0, "c": "x"} come a and b = 3,
// and c is an error only when `types` lists it. An expected key may be absent.
RemoteValues ParseValues(const std::string& text, const RemoteKeyTypes& types) {
    const auto document = ParseJsonObject(text);
    RemoteValues values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) values.byKey[key] = value.get<bool>();
        const auto number =
            JsonNumber(value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
        if (number) values.byKey[key] = *number;
    }
    for (const auto& key : types.flags) {
        if (document.contains(key) && !values.Flag(key)) throw std::runtime_error(key + " is not a boolean");
    }
    for (const auto& key : types.numbers) {
        if (document.contains(key) && !values.Number(key)) throw std::runtime_error(key + " is not a whole number");
    }
    return values;
}

std::string ToJson(const RemoteValues& values) {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values.byKey) {
        // Each value is stored with the type it holds, so ParseValues reads booleans back as
        // booleans and numbers as numbers.
        std::visit([&entry = document[key]](auto held) { entry = held; }, value);
    }
    return document.dump();
}

std::vector<std::string> ChangedKeys(const RemoteValues& before, const RemoteValues& after) {
    std::vector<std::pair<std::string, RemoteValues::Value>> different;
    // Both ranges must be sorted alike. A changed value appears twice, once from each side, and
    // the set below makes one key of it: from {a:1, b:2} to {a:1, b:3, c:4} the differences are
    // b:2, b:3 and c:4, and the keys b and c.
    std::set_symmetric_difference(before.byKey.begin(), before.byKey.end(), after.byKey.begin(), after.byKey.end(),
                                  std::back_inserter(different));
    std::set<std::string> keys;
    for (const auto& entry : different) keys.insert(entry.first);
    return {keys.begin(), keys.end()};
}

}  // namespace

JsonRemoteConfig::JsonRemoteConfig(Options options, std::shared_ptr<HttpClient> http,
                                   std::shared_ptr<const Clock> clock)
    : _options(std::move(options)), _http(std::move(http)), _clock(std::move(clock)) {
    try {
        // No types are expected yet, since ExpectTypes can only be called on a finished object.
        // When the copy is absent or unreadable, `_active` stays empty.
        if (exists(_options.keptCopy)) _active = ParseValues(ReadFile(_options.keptCopy, kMaxBytes), {});
    } catch (const std::exception& error) {
        Log::Warning("The kept remote configuration cannot be read: {}", error.what());
    }
}

void JsonRemoteConfig::Fetch(std::function<void(const FetchResult&)> done) {
    ReadSource([this, done = std::move(done)](const Error& error) {
        done({error ? FetchResult::Status::Failed : FetchResult::Status::Succeeded, _clock->Now()});
    });
}

void JsonRemoteConfig::Activate(std::function<void(bool)> done) {
    NextFrame([this, done = std::move(done)] { done(KeepFetched()); });
}

void JsonRemoteConfig::ListenForUpdates(std::function<void(const RemoteUpdate&)> listener) {
    _listener = std::move(listener);
    _secondsSincePoll = 0;
}

void JsonRemoteConfig::Advance(float seconds) {
    // While a read is under way no time is counted, so a slow download never overlaps with a
    // second poll.
    if (!_listener || _polling) return;
    _secondsSincePoll += seconds;
    if (_secondsSincePoll < static_cast<float>(std::max(1, _options.pollSeconds))) return;

    _secondsSincePoll = 0;
    _polling = true;
    ReadSource([this](const Error& error) {
        _polling = false;
        RemoteUpdate update{.updatedKeys = {}, .error = error};
        // The comparison is with the active values, not with the last fetch, so a change is
        // reported at every poll until it is activated. `_fetched` is filled whenever there is no
        // error.
        if (!error) update.updatedKeys = ChangedKeys(_active, *_fetched);
        if (error || !update.updatedKeys.empty()) Notify(_listener, update);
    });
}

void JsonRemoteConfig::ReadSource(std::function<void(const Error&)> done) {
    if (_options.address.empty()) {
        NextFrame([this, done] { done(Accept([this] { return ReadFile(_options.file, kMaxBytes); })); });
        return;
    }
    // The callback holds a plain `this`, so the weak pointer has to be tested before any member is
    // touched.
    _http->Get({.address = _options.address, .maxBytes = kMaxBytes}, [this, done, alive = std::weak_ptr(_alive)](
                                                                         const HttpResponse& response) {
        if (alive.expired()) return;
        // A failed download is thrown inside the reader, so Accept handles it just like a file
        // that cannot be read.
        done(Accept([&] { return response.error ? throw std::runtime_error(*response.error) : response.body; }));
    });
}

JsonRemoteConfig::Error JsonRemoteConfig::Accept(const std::function<std::string()>& readText) {
    try {
        // Assigned only after the parse succeeds; a bad document leaves the earlier fetched values
        // in place.
        _fetched = ParseValues(readText(), _types);
        _lastFault.reset();
        return std::nullopt;
    } catch (const std::exception& error) {
        // Read again every so often, a fault that stays is told once, and again only once it has gone and come back.
        if (_lastFault != error.what()) Log::Warning("The remote configuration cannot be fetched: {}", error.what());
        _lastFault = error.what();
        return error.what();
    }
}

bool JsonRemoteConfig::KeepFetched() {
    // False only while nothing has been fetched. The fetched values are not cleared, so activating
    // twice gives true twice.
    if (!_fetched) return false;
    // Without a writable data folder the values still hold for this run, as all progress does.
    if (_options.keepsNewValues) KeepFile(_options.keptCopy, ToJson(*_fetched), _options.keptCopy.parent_path());
    _active = *_fetched;
    return true;
}

}  // namespace platform
