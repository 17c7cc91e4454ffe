#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace platform {

/// For text from outside the game. Throws std::exception unless it is a JSON object of reasonable depth.
nlohmann::json ParseJsonObject(std::string_view text);

}  // namespace platform
