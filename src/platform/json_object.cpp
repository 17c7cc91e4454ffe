/*
 * Parses JSON objects and reads numbers from them under strict limits. ParseJsonObject turns the
 * library's parse errors into std::runtime_error and refuses deep nesting while it parses.
 * JsonNumber gives a number only if it fits the type and range asked for, and nothing otherwise,
 * so callers decide whether that is a fault. JsonExcerpt shortens a value for display.
 */
#include "platform/json_object.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/json_fault.h"

namespace platform {
namespace {

// Copying and printing a document recurse, so a deep one would overflow the stack.
constexpr int kMaxDepth = 16;
// Counted in bytes, with the dots included.
constexpr std::size_t kExcerpt = 40;
// Beyond this a double no longer holds every whole number, and a fraction cannot be told apart.
constexpr double kLargestExactWhole = 9007199254740992.0;

// Compares by value whatever the signs of the types. With a plain comparison, -1 could be
// converted to a huge unsigned number.
template <class T, class Number>
std::optional<T> Within(Number number, T least, T most) {
    if (std::cmp_less(number, least) || std::cmp_greater(number, most)) return std::nullopt;
    return static_cast<T>(number);
}

}  // namespace

nlohmann::json ParseJsonObject(std::string_view text) {
    nlohmann::json document;
    try {
        // Throwing here stops the parse at once, before a deep document is built. The exception is
        // not one of the library's, so the handler below lets it through unchanged.
        document = nlohmann::json::parse(text, [](int depth, auto, auto&) {
            if (depth > kMaxDepth) throw std::runtime_error("the JSON is nested too deeply");
            return true;
        });
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(JsonFault(error));
    }
    // Valid JSON such as [1] or 5 ends here.
    if (!document.is_object()) throw std::runtime_error("the JSON is not an object");
    return document;
}

template <class T>
std::optional<T> JsonNumber(const nlohmann::json& value, T least, T most) {
    if constexpr (std::is_integral_v<T>) {
        // Comes first because the library counts unsigned numbers as integers too, and those above
        // the signed range would be misread as std::int64_t.
        if (value.is_number_unsigned()) return Within(value.get<std::uint64_t>(), least, most);
        if (value.is_number_integer()) return Within(value.get<std::int64_t>(), least, most);
        if (!value.is_number_float()) return std::nullopt;
        const double number = value.get<double>();
        // A number written as 3.0 is taken as 3, while 2.5 is refused. The negated comparison
        // refuses NaN as well, and the bound keeps the cast below within range.
        if (!(std::abs(number) <= kLargestExactWhole) || number != std::trunc(number)) return std::nullopt;
        return Within(static_cast<std::int64_t>(number), least, most);
    } else {
        if (!value.is_number()) return std::nullopt;
        const double number = value.get<double>();
        // The range is tested as a double, before narrowing to float.
        if (!std::isfinite(number) || number < least || number > most) return std::nullopt;
        return static_cast<T>(number);
    }
}

// The template's body is in this source file, so other files can link only against the types named
// here.
template std::optional<int> JsonNumber(const nlohmann::json&, int, int);
template std::optional<std::int64_t> JsonNumber(const nlohmann::json&, std::int64_t, std::int64_t);
template std::optional<float> JsonNumber(const nlohmann::json&, float, float);
template std::optional<double> JsonNumber(const nlohmann::json&, double, double);

std::string JsonExcerpt(const nlohmann::json& value) {
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A text of 41 bytes becomes its first 37 and three dots, 40 in all.
    if (text.size() > kExcerpt) text = text.substr(0, kExcerpt - 3) + "...";
    return text;
}

}  // namespace platform
