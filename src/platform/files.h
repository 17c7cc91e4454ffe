#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Throws std::runtime_error when the file cannot be read or is longer than `maxBytes`.
std::string ReadFile(const std::filesystem::path& file, std::size_t maxBytes);

/// Creates the folder if need be. Throws std::filesystem::filesystem_error on failure, and the old contents are then
/// still there, with nothing else beside them.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
