/*
 * Makes a temporary folder with a unique name and removes it when the object goes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// An empty folder that is removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "pamper-test-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so it needs a buffer that it may change.
        _path = mkdtemp(pattern.data());
    }
    // Two copies would remove the same folder, the first while the other still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};
