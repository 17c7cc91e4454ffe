#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <csignal>

// A child of fork() that is killed, with its process group when it leads one, and waited for when this goes, however
// the test ends: a failed assertion does not leave it running.
class ForkedChild {
public:
    explicit ForkedChild(pid_t pid, bool leadsAGroup = false) : _pid(pid), _group(leadsAGroup) {
        if (_group && _pid > 0) setpgid(_pid, _pid);
    }
    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;
    ~ForkedChild() { Kill(); }

    void Kill() {
        if (_pid <= 0) return;
        kill(_group ? -_pid : _pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = 0;
    }

private:
    pid_t _pid;
    bool _group;
};
