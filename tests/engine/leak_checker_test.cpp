#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Threads that have each used a thread-local variable of a library loaded as the program runs, and go on running, as
// the GL driver's do.
void ThreadsUseALoadedLibrary() {
    void* library = dlopen(THREAD_SLOT_LIBRARY, RTLD_NOW);
    if (!library) _exit(3);
    const auto touch = reinterpret_cast<char* (*)()>(dlsym(library, "TouchThreadSlot"));
    static std::atomic<int> started = 0;
    constexpr int kThreads = 32;
    for (int i = 0; i < kThreads; ++i)
        std::thread([touch] {
            touch();
            ++started;
            for (;;) pause();
        }).detach();
    while (started < kThreads) std::this_thread::yield();
}

void* volatile lost;

[[gnu::noinline]] void LoseABlock() {
    lost = std::malloc(77);
    lost = nullptr;
}

// How a child that does `before` and then looks for leaks ends: 0 when it finds none, 2 when it finds some, and
// otherwise as the leak checker dies.
int LeakCheckInAChild(void (*before)()) {
    const pid_t pid = fork();
    if (pid == 0) {
        before();
        _exit(__lsan_do_recoverable_leak_check() ? 2 : 0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
#endif

// The leak checker stops the world and scans every thread, the blocks of its thread-local variables included. It
// must get through those of a library loaded as the program ran, and still find a block that nothing holds.
TEST(LeakChecker, ScansTheThreadLocalsOfALoadedLibraryAndStillFindsALeak) {
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(LeakCheckInAChild(ThreadsUseALoadedLibrary), 0);
    EXPECT_EQ(LeakCheckInAChild([] {
                  ThreadsUseALoadedLibrary();
                  LoseABlock();
              }),
              2);
#else
    GTEST_SKIP() << "only a sanitized build checks for leaks";
#endif
}

}  // namespace
