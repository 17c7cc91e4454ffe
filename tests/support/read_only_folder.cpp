#include "support/read_only_folder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

std::string Why(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

/// Without root, a user namespace of its own lets the child change its mounts.
std::string EnterOwnMounts() {
    if (geteuid() == 0) return unshare(CLONE_NEWNS) == 0 ? "" : Why("unshare");
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Why("unshare");
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
    std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
    return "";
}

/// The flags of the mount that holds the folder, which a remount has to keep.
unsigned long KeptFlags(const std::filesystem::path& folder) {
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

std::string Prepare(const std::filesystem::path& folder) {
    if (std::string failed = EnterOwnMounts(); !failed.empty()) return failed;
    if (mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Why("private mounts");
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) return Why("bind");
    return "";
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
        const unsigned long kept = KeptFlags(folder);
        std::string answer = Prepare(folder);
        std::string switching;
        const auto setWritable = [&](bool writable) {
            const unsigned long flags = MS_REMOUNT | MS_BIND | kept | (writable ? 0 : MS_RDONLY);
            if (mount(nullptr, folder.c_str(), nullptr, flags, nullptr) != 0) switching = Why("remount");
        };
        if (answer.empty()) setWritable(false);
        if (answer.empty() && switching.empty()) answer = body(setWritable);
        if (answer.empty()) answer = switching;
        if (answer.empty()) answer = "!";
        if (write(ends[1], answer.data(), answer.size()) < 0) _exit(2);
        _exit(0);
    }
    close(ends[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, got);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child ended badly: " + answer;
    return answer == "!" ? "" : answer;
}
