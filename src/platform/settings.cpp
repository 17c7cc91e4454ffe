#include "platform/settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/files.h"
#include "platform/json_object.h"

namespace platform {
namespace {

constexpr std::size_t kMaxBytes = 256 * 1024;

template <class T>
void ReadInto(const nlohmann::json& values, std::string_view key, T& value) {
    const nlohmann::json::json_pointer path("/" + std::string(key));
    if (!values.contains(path)) return;
    try {
        value = values.at(path).get<T>();
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("Setting {} is ignored: {}", key, error.what());
    }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    try {
        return Settings(ReadFile(file, kMaxBytes));
    } catch (const std::exception& error) {
        Log::Error("The settings cannot be read: {}", error.what());
        return Settings();
    }
}

Settings::Settings(std::string_view json) : _values(std::make_shared<nlohmann::json>(ParseJsonObject(json))) {}

void Settings::Read(std::string_view key, bool& value) const { ReadInto(*_values, key, value); }
void Settings::Read(std::string_view key, int& value) const { ReadInto(*_values, key, value); }
void Settings::Read(std::string_view key, std::string& value) const { ReadInto(*_values, key, value); }
void Settings::Read(std::string_view key, std::vector<std::string>& value) const { ReadInto(*_values, key, value); }

std::string Settings::Text(std::string_view key) const {
    std::string text;
    Read(key, text);
    return text;
}

int Settings::Choose(std::string_view key, std::initializer_list<std::string_view> names, int otherwise) const {
    const auto name = Text(key);
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    if (!name.empty()) Log::Warning("Setting {} is ignored: {} is not one of its choices", key, name);
    return otherwise;
}

}  // namespace platform
