/*
 * Looks up each setting in the file's JSON first and in the built-in JSON second. Every Read
 * overload and Choose hands Take a conversion that accepts or refuses a JSON value, and Take alone
 * decides between the file, the built-in value and the caller's own. Load reports the keys that
 * the file lacks, while Take reports the values that are present but refused, when they are first
 * read.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/json_object.h"

namespace platform {

/// The shipped assets/settings.json, as the build found it.
std::string_view BuiltInSettingsText();

namespace {

constexpr std::size_t kMaxBytes = 256 * 1024;

// Parsed once, on first use. It lives until the program ends, so pointers that Find returns into
// it stay good.
const nlohmann::json& BuiltIn() {
    static const nlohmann::json values = ParseJsonObject(BuiltInSettingsText());
    return values;
}

/// The value at a path of keys, or null if some object on the way lacks the next key.
const nlohmann::json* Find(const nlohmann::json& values, std::string_view key) {
    const nlohmann::json* node = &values;
    for (std::string_view rest = key; node;) {
        // For "links/moreGames" the first pass looks up "links" and the second "moreGames", where
        // no slash is left and the loop ends.
        const auto slash = rest.find('/');
        // A text, number or list on the way has no keys, so it counts as lacking the next one.
        const auto found = node->is_object() ? node->find(std::string(rest.substr(0, slash))) : node->end();
        node = found == node->end() ? nullptr : &*found;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return node;
}

/// The paths of the values that are not objects, or are empty ones.
void CollectKeys(const nlohmann::json& values, const std::string& path, std::vector<std::string>& keys) {
    if (!values.is_object() || values.empty()) return keys.push_back(path);
    // The values {"a": {"b": 1}, "c": {}} give the keys "a/b" and "c".
    for (const auto& [name, value] : values.items()) CollectKeys(value, path.empty() ? name : path + "/" + name, keys);
}

/// Puts the value into `value` if it has the type of `T`.
template <class T>
bool As(const nlohmann::json& given, T& value) {
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>) {
        fits = given.is_boolean();
    } else if constexpr (std::is_same_v<T, std::string>) {
        fits = given.is_string();
    } else {
        // An empty list passes, so a file can replace a built-in list with nothing.
        fits = given.is_array() && std::ranges::all_of(given, &nlohmann::json::is_string);
    }
    if (fits) value = given.get<T>();
    return fits;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings;
    try {
        // The assignment happens only after reading and parsing have both succeeded. On failure
        // the settings stay an empty object, and every later read falls through to the built-in
        // values.
        settings = Settings(ReadFile(file, kMaxBytes));
    } catch (const std::exception& error) {
        Log::Error("The settings in {} cannot be read, and the built-in ones are used: {}", file.string(),
                   error.what());
        return settings;
    }
    std::vector<std::string> keys, lacking;
    CollectKeys(BuiltIn(), "", keys);
    // Only presence is checked here. A value of the wrong type is not lacking, and Take reports it
    // when it is read.
    std::ranges::copy_if(keys, std::back_inserter(lacking),
                         [&settings](const std::string& key) { return !Find(*settings._values, key); });
    if (!lacking.empty()) {
        Log::Warning("The settings in {} lack {}, for which the built-in values are used", file.string(),
                     fmt::join(lacking, ", "));
    }
    return settings;
}

Settings::Settings(std::string_view json) : _values(std::make_shared<nlohmann::json>(ParseJsonObject(json))) {}

// Tries the file's value, then the built-in one, and otherwise leaves `value` alone. `convert`
// must write to its target only when it returns true. For a range of 1 to 10, a file value of 50
// and a built-in 5, the 50 is refused and logged, and `value` becomes 5.
template <class T, class Convert>
void Settings::Take(std::string_view key, T& value, const Convert& convert, std::string_view wanted) const {
    const nlohmann::json* given = Find(*_values, key);
    if (given && convert(*given, value)) return;
    const nlohmann::json* builtIn = Find(BuiltIn(), key);
    T fallback = value;
    // The built-in value passes through the same conversion, so one outside the caller's range is
    // not used either.
    const bool replaced = builtIn && convert(*builtIn, fallback);
    // A key missing from the file is not logged here. The insertion succeeds only the first time,
    // which keeps repeated reads quiet.
    if (given && _logged->insert(std::string(key)).second) {
        Log::Warning("Setting {} is ignored: {} is not {}; {}", key, JsonExcerpt(*given), wanted,
                     replaced ? "the built-in " + JsonExcerpt(*builtIn) + " is used" : "it is left as it was");
    }
    if (replaced) value = std::move(fallback);
}

void Settings::Read(std::string_view key, bool& value) const { Take(key, value, As<bool>, "true or false"); }

void Settings::Read(std::string_view key, int& value, int least, int most) const {
    const auto inRange = [least, most](const nlohmann::json& given, int& number) {
        const auto taken = JsonNumber(given, least, most);
        if (taken) number = *taken;
        return taken.has_value();
    };
    Take(key, value, inRange, fmt::format("a whole number from {} to {}", least, most));
}

void Settings::Read(std::string_view key, std::string& value) const { Take(key, value, As<std::string>, "text"); }

void Settings::Read(std::string_view key, std::vector<std::string>& value) const {
    Take(key, value, As<std::vector<std::string>>, "a list of texts");
}

std::string Settings::Text(std::string_view key) const {
    std::string text;
    Read(key, text);
    return text;
}

// Returns the position of the setting's text in `names`: with the names "low", "mid" and "high",
// "mid" gives 1. The match is exact, including case. `otherwise` serves as both the starting value
// and the result, so it comes back unchanged if neither source has a usable name.
int Settings::Choose(std::string_view key, std::initializer_list<std::string_view> names, int otherwise) const {
    const auto choice = [names](const nlohmann::json& given, int& index) {
        const auto found = given.is_string() ? std::ranges::find(names, given.get<std::string>()) : names.end();
        if (found != names.end()) index = static_cast<int>(found - names.begin());
        return found != names.end();
    };
    Take(key, otherwise, choice, fmt::format("among its choices ({})", fmt::join(names, ", ")));
    return otherwise;
}

}  // namespace platform
