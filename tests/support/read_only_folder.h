#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Runs `body` in a child process of its own, in which `folder` cannot be written: for root, as on a read-only disc,
/// in a view of the mounts of the child's own; for anyone else, by the modes of the folder and its files, which are
/// put back afterwards. `writable` switches it back and forth.
/// Returns what `body` returned, empty for success, or why the child could not be made so.
std::string InReadOnlyFolder(const std::filesystem::path& folder,
                             const std::function<std::string(const std::function<void(bool writable)>&)>& body);
