#include "engine/core/json_fault.h"

#include <string_view>

std::string JsonFault(const std::exception& error) {
    // Such as "[json.exception.parse_error.101] parse error at line 1, column 5: ...".
    const std::string_view text = error.what();
    const auto name = text.starts_with("[json.exception.") ? text.find("] ") : std::string_view::npos;
    return std::string(name == std::string_view::npos ? text : text.substr(name + 2));
}
