#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/clock.h"
#include "platform/service.h"

namespace platform {

struct RemoteValues {
    using Value = std::variant<bool, std::int64_t>;

    /// Empty when the key is missing or of the other type.
    std::optional<bool> Flag(const std::string& key) const { return Find<bool>(key); }
    std::optional<std::int64_t> Number(const std::string& key) const { return Find<std::int64_t>(key); }

    std::map<std::string, Value> byKey;

private:
    template <class T>
    std::optional<T> Find(const std::string& key) const {
        const auto found = byKey.find(key);
        if (found == byKey.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }
};

struct RemoteKeyTypes {
    std::vector<std::string> flags;
    std::vector<std::string> numbers;
};

struct FetchResult {
    enum class Status { Succeeded, Failed, Unfinished };
    Status status = Status::Failed;
    DateTime time;
};

struct RemoteUpdate {
    std::vector<std::string> updatedKeys;
    std::optional<std::string> error;
};

class RemoteConfigService : public Service {
public:
    /// A configuration that gives one of these keys another type is refused whole.
    virtual void ExpectTypes(RemoteKeyTypes types) = 0;

    /// Always asks the source. What arrives takes effect only when it is activated.
    virtual void Fetch(std::function<void(const FetchResult&)> done) = 0;
    virtual void Activate(std::function<void(bool activated)> done) = 0;

    /// The values last activated, in this run or an earlier one. The reference lasts as long as the service and shows
    /// each later activation.
    virtual const RemoteValues& Active() const = 0;

    /// Told when changed values have arrived and await activation. An empty listener stops the watch.
    virtual void ListenForUpdates(std::function<void(const RemoteUpdate&)> listener) = 0;
};

}  // namespace platform
