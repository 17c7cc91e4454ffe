#include "platform/json_object.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace platform {
namespace {

// Copying and printing a document recurse, so a deep one would overflow the stack.
constexpr int kMaxDepth = 16;

}  // namespace

nlohmann::json ParseJsonObject(std::string_view text) {
    auto document = nlohmann::json::parse(text, [](int depth, auto, auto&) {
        if (depth > kMaxDepth) throw std::runtime_error("the JSON is nested too deeply");
        return true;
    });
    if (!document.is_object()) throw std::runtime_error("the JSON is not an object");
    return document;
}

}  // namespace platform
