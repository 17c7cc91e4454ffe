#pragma once

#include <filesystem>
#include <stdexcept>

namespace platform {

/// The folder of the player's progress, held for one running game: a second game started on it is refused, so that
/// two never spend the same coins. The folder itself is held, and the lock file in it as well for a game of an older
/// kind; the hold ends with the process, however it ends.
class DataFolder {
public:
    static constexpr const char* kLockFile = "in-use.lock";

    /// Another running game holds the folder.
    struct InUse : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Creates the folder if need be, and throws `InUse` when another game holds it. A folder that cannot be written
    /// is said so in one line: what it holds is still read.
    explicit DataFolder(std::filesystem::path path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return _path; }
    bool IsWritable() const { return _writable; }

private:
    std::filesystem::path _path;
    int _lock = -1, _lockFile = -1;
    bool _writable = false;
};

}  // namespace platform
