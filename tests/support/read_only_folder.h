#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// Runs `body` in a child process of its own, in which `folder` cannot be written, as on a read-only disc: the child
/// has a private view of the mounts, and the folder is bound read-only there. `writable` switches it back and forth.
/// Returns what `body` returned, empty for success, or why the child could not be made so.
std::string InReadOnlyFolder(const std::filesystem::path& folder,
                             const std::function<std::string(const std::function<void(bool writable)>&)>& body);
