#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/storage/saving_trouble.h"

namespace platform {
namespace {

/// Holds what `descriptor` opens for this process alone, and says whether another holds it already. Another trouble
/// is told, when `folder` is given, and the descriptor is closed.
bool HeldElsewhere(int& descriptor, const std::filesystem::path& folder = {}) {
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0) return false;
    const int refused = errno;
    close(std::exchange(descriptor, -1));
    if (refused == EWOULDBLOCK) return true;
    if (!folder.empty())
        Log::Warning("cannot hold {} for this game alone: {}", folder.string(), std::strerror(refused));
    return false;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code ignored;
    std::filesystem::create_directories(_path, ignored);
    // The folder itself is held: a file in it may be deleted or put in another's place while the game runs, and the
    // folder that holds the saved game may not.
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int why = errno;
    _writable = _lock >= 0 && access(_path.c_str(), W_OK) == 0;
    if (_lock >= 0 && !_writable) why = errno;
    // An older game holds the file of the lock in the folder, and is kept out by it too: where it cannot be made or
    // opened, it is not needed.
    const std::filesystem::path lockFile = _path / kLockFile;
    _lockFile = open(lockFile.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (_lockFile < 0) _lockFile = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (HeldElsewhere(_lock, _path) || HeldElsewhere(_lockFile)) {
        for (int* descriptor : {&_lock, &_lockFile}) {
            if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
        }
        throw InUse(fmt::format("another copy of the game is playing on {}; only one may at a time", _path.string()));
    }
    if (!_writable) SavingTrouble::Tell(_path, std::strerror(why));
}

DataFolder::~DataFolder() {
    if (_lockFile >= 0) close(_lockFile);
    if (_lock >= 0) close(_lock);
}

}  // namespace platform
