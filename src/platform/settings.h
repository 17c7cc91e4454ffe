#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The choices of one build, from assets/settings.json, over the settings that the game was built with (the same file
/// as shipped). A key is a path such as "links/moreGames". What the file lacks, or gives in a form or range that cannot
/// be used, is taken from the built-in settings; each such value is logged once. A key that neither knows leaves the
/// variable as it was.
class Settings {
public:
    /// A file that cannot be read is logged in one line, and so are the keys that it lacks; the built-in settings
    /// stand in for them.
    static Settings Load(const std::filesystem::path& file);
    /// Throws unless `json` is a JSON object.
    explicit Settings(std::string_view json = "{}");

    void Read(std::string_view key, bool& value) const;
    /// Only a whole number from `least` to `most` is taken.
    void Read(std::string_view key, int& value, int least, int most) const;
    void Read(std::string_view key, std::string& value) const;
    void Read(std::string_view key, std::vector<std::string>& value) const;

    /// `names` spells the enumeration's values, in their order from 0. A build may leave out those at the end that it
    /// cannot play with.
    template <class Enum>
    void Read(std::string_view key, Enum& value, std::initializer_list<std::string_view> names) const {
        value = static_cast<Enum>(Choose(key, names, static_cast<int>(value)));
    }

    std::string Text(std::string_view key) const;

private:
    template <class T, class Convert>
    void Take(std::string_view key, T& value, const Convert& convert, std::string_view wanted) const;
    int Choose(std::string_view key, std::initializer_list<std::string_view> names, int otherwise) const;

    std::shared_ptr<const nlohmann::json> _values;
    /// The keys already logged, so that a value read again is not logged again.
    std::shared_ptr<std::set<std::string, std::less<>>> _logged =
        std::make_shared<std::set<std::string, std::less<>>>();
};

}  // namespace platform
