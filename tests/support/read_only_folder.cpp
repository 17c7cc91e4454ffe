/*
 * Forks a child that makes a folder read-only, runs the body there and sends its answer back
 * through a pipe. Root does it with a bind mount in a mount namespace of the child's own, other
 * users by taking away write permission. Either way the body gets a function that switches writing
 * on and off.
 */
#include "support/read_only_folder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Has to be called straight after the failed call, before another one overwrites errno.
std::string Why(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

/// The flags of the mount that holds the folder, which a remount has to keep.
unsigned long KeptFlags(const std::filesystem::path& folder) {
    // Starts zeroed, so if statvfs fails no flags are kept.
    struct statvfs state {};
    statvfs(folder.c_str(), &state);
    unsigned long flags = 0;
    if (state.f_flag & ST_NOSUID) flags |= MS_NOSUID;
    if (state.f_flag & ST_NODEV) flags |= MS_NODEV;
    if (state.f_flag & ST_NOEXEC) flags |= MS_NOEXEC;
    if (state.f_flag & ST_NOATIME) flags |= MS_NOATIME;
    if (state.f_flag & ST_NODIRATIME) flags |= MS_NODIRATIME;
    if (state.f_flag & ST_RELATIME) flags |= MS_RELATIME;
    return flags;
}

/// Root, whom file modes do not stop, gets a view of the mounts of its own, in which the folder is bound read-only.
std::string BindOwnCopy(const std::filesystem::path& folder) {
    if (unshare(CLONE_NEWNS) != 0) return Why("unshare");
    // Mounts may be shared between namespaces; made private first, the bind below does not spread
    // to the rest of the system.
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Why("private mounts");
    // Binding the folder onto itself makes it a mount point, so it can be remounted read-only
    // without touching the file system around it.
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return Why("bind");
    return "";
}

/// Anyone else is stopped by the modes of the folder and of what it holds.
void SetModes(const std::filesystem::path& folder, bool writable) {
    using std::filesystem::perms;
    const perms write = perms::owner_write | perms::group_write | perms::others_write;
    const auto options = writable ? std::filesystem::perm_options::add : std::filesystem::perm_options::remove;
    std::error_code ignored;
    // Reaches the direct entries only, not what lies in folders below them.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        std::filesystem::permissions(entry.path(), write, options, ignored);
    }
    std::filesystem::permissions(folder, write, options, ignored);
}

}  // namespace

std::string InReadOnlyFolder(const std::filesystem::path& folder,
                             const std::function<std::string(const std::function<void(bool writable)>&)>& body) {
    int ends[2];
    if (pipe(ends) != 0) return Why("pipe");
    const pid_t child = fork();
    if (child < 0) return Why("fork");
    if (child == 0) {
        close(ends[0]);
        const bool root = geteuid() == 0;
        // Read before the folder is bound, from the mount that it lies on.
        const unsigned long kept = KeptFlags(folder);
        std::string answer = root ? BindOwnCopy(folder) : "";
        std::string switching;
        const auto setWritable = [&](bool writable) {
            if (!root) return SetModes(folder, writable);
            // A remount sets the flags anew, so the kept ones are passed each time along with the
            // read-only flag.
            const unsigned long flags = MS_REMOUNT | MS_BIND | kept | (writable ? 0 : MS_RDONLY);
            // The body cannot see this failure, so it is stored and reported once the body has
            // returned.
            if (mount(nullptr, folder.c_str(), nullptr, flags, nullptr) != 0) switching = Why("remount");
        };
        if (answer.empty()) setWritable(false);
        if (answer.empty() && switching.empty()) answer = body(setWritable);
        // A failure told by the body comes first; a failed switch counts only when the body found
        // nothing wrong.
        if (answer.empty()) answer = switching;
        if (!root) SetModes(folder, true);
        // Success travels as "!", which the parent turns back into an empty string.
        if (answer.empty()) answer = "!";
        if (write(ends[1], answer.data(), answer.size()) < 0) _exit(2);
        // Leaves at once, without running the exit handlers and static destructors inherited from
        // the test program.
        _exit(0);
    }
    // While the parent held this end open, its read loop would never see the end of the pipe.
    close(ends[1]);
    std::string answer;
    char buffer[512];
    // Reads to the end before waiting, as a child with an answer larger than the pipe holds would
    // otherwise block in write while the parent waited for it.
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child ended badly: " + answer;
    return answer == "!" ? "" : answer;
}
