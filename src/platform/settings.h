#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The choices of one build, from assets/settings.json. A key is a path such as "links/moreGames". Reading one that is
/// missing leaves the variable as it was; so does a value of the wrong type, which is also logged.
class Settings {
public:
    /// A file that cannot be read is logged and gives empty settings.
    static Settings Load(const std::filesystem::path& file);
    /// Throws unless `json` is a JSON object.
    explicit Settings(std::string_view json = "{}");

    void Read(std::string_view key, bool& value) const;
    void Read(std::string_view key, int& value) const;
    void Read(std::string_view key, std::string& value) const;
    void Read(std::string_view key, std::vector<std::string>& value) const;

    /// `names` spells the enumeration's values, in their order from 0.
    template <class Enum>
    void Read(std::string_view key, Enum& value, std::initializer_list<std::string_view> names) const {
        value = static_cast<Enum>(Choose(key, names, static_cast<int>(value)));
    }

    std::string Text(std::string_view key) const;

private:
    int Choose(std::string_view key, std::initializer_list<std::string_view> names, int otherwise) const;

    std::shared_ptr<const nlohmann::json> _values;
};

}  // namespace platform
