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

/// `ReplaceFile` for a file of the data folder `folder`: a failure is told once for the folder, with whatever else
/// cannot be saved there, and the game goes on without the file. False then.
bool KeepFile(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& folder);

}  // namespace platform
