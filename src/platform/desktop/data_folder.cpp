#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/storage/saving_trouble.h"

namespace platform {

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
    std::error_code ignored;
    std::filesystem::create_directories(_path, ignored);
    const std::filesystem::path lock = _path / kLockFile;
    _lock = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    int why = errno;
    _writable = _lock >= 0;
    if (_writable && access(_path.c_str(), W_OK) != 0) {
        why = errno;
        _writable = false;
    }
    // A folder that cannot be written may still hold a lock file to share with another game that reads it.
    if (_lock < 0) _lock = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (_lock >= 0 && flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        const int refused = errno;
        close(std::exchange(_lock, -1));
        if (refused == EWOULDBLOCK) {
            throw InUse(
                fmt::format("another copy of the game is playing on {}; only one may at a time", _path.string()));
        }
        Log::Warning("cannot hold {} for this game alone: {}", _path.string(), std::strerror(refused));
    }
    if (!_writable) SavingTrouble::Tell(_path, std::strerror(why));
}

DataFolder::~DataFolder() {
    if (_lock >= 0) close(_lock);
}

}  // namespace platform
