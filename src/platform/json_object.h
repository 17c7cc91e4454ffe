#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// For text from outside the game. Throws std::exception unless it is a JSON object of reasonable depth.
nlohmann::json ParseJsonObject(std::string_view text);

/// A number of a JSON document as `T`, if it is one from `least` to `most`, and a whole one when `T` is an integer.
/// Nothing outside the range is converted, so a value too large for `T` is never taken for another. `T` is int,
/// std::int64_t, float or double.
template <class T>
std::optional<T> JsonNumber(const nlohmann::json& value, T least, T most);

/// What a reader of the log needs of a value: all of a short one, the start of a long one.
std::string JsonExcerpt(const nlohmann::json& value);

}  // namespace platform
