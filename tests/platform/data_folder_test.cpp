/*
 * Checks that a data folder has one holder at a time, that the hold ends with its object or its
 * process, and that trouble is reported in the right number of lines. The fixture collects each
 * logged line of warning level or worse, and the tests compare that list after taking folders in a
 * scratch directory. One test forks a real process, because only that shows what becomes of the
 * hold when its owner is killed.
 */
#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "engine/core/log.h"
#include "support/forked_child.h"
#include "support/read_only_folder.h"
#include "support/scratch_folder.h"

namespace platform {
namespace {

struct DataFolderTest : testing::Test {
    DataFolderTest() {
        Log::Listen([this](Log::Level level, std::string_view line) {
            if (level >= Log::Level::Warning) lines.emplace_back(line);
        });
    }
    // The listener captures this fixture, so it is replaced here, before the members it writes to
    // are destroyed.
    ~DataFolderTest() override { Log::Listen({}); }

    ScratchFolder scratch;
    // Built from scratch, so it has to be declared after it.
    const std::filesystem::path folder = scratch / "data";
    std::vector<std::string> lines;
};

TEST_F(DataFolderTest, OneGameHoldsAFolderUntilItEndsHoweverItEnds) {
    {
        const DataFolder first(folder);
        EXPECT_TRUE(first.IsWritable());
        // The second taker is in the same process as the first, so the hold has to keep out its
        // own process too. Another folder is unaffected.
        EXPECT_THROW(DataFolder{folder}, DataFolder::InUse);
        EXPECT_NO_THROW(DataFolder{scratch / "another"});
    }
    EXPECT_NO_THROW(DataFolder{folder});

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        setpgid(0, 0);
        const DataFolder held(folder);
        // A program that it starts, such as a browser, does not keep the folder held after it.
        int started[2];
        // The close-on-exec flag makes a successful exec close the started program's copies of the
        // pipe. Once this process has closed its own write end too, the read below meets the end
        // of the pipe and returns 0.
        if (pipe2(started, O_CLOEXEC) != 0) _exit(1);
        if (fork() == 0) {
            execlp("sleep", "sleep", "30", nullptr);
            _exit(1);
        }
        close(started[1]);
        // The end closes when the program has replaced the copy of this one.
        if (read(started[0], &started[1], 1) != 0) _exit(1);
        if (write(ends[1], "!", 1) != 1) _exit(1);
        pause();
    }
    // The holder and the program it started go at the end, whatever becomes of the test.
    const ForkedChild group(holder, true);
    // With the test's own copy of the write end closed, the read below returns 0 if the holder
    // dies early, and the test fails instead of blocking.
    close(ends[1]);
    char sign = 0;
    ASSERT_EQ(read(ends[0], &sign, 1), 1);
    close(ends[0]);
    EXPECT_THROW(DataFolder{folder}, DataFolder::InUse);
    // SIGKILL runs no destructor, so the hold can end only with the process. The wait makes sure
    // that the process is gone before the folder is tried again.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_NO_THROW(DataFolder{folder});
    EXPECT_EQ(lines, std::vector<std::string>());
}

TEST_F(DataFolderTest, ALockFileThatCannotBeUsedOrIsGoneNeitherStopsSavingNorLetsASecondGameIn) {
    const std::filesystem::path lock = folder / DataFolder::kLockFile;
    const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
        {"a folder", [&] { std::filesystem::create_directory(lock); }},
        {"a link to nowhere", [&] { std::filesystem::create_symlink("/nonexistent/in-use.lock", lock); }},
        {"a file that may not be opened",
         [&] {
             std::ofstream{lock};
             std::filesystem::permissions(lock, std::filesystem::perms::none);
         }},
        {"deleted while the game plays", nullptr},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The kind without a function leaves the folder empty here and deletes the lock file
        // further down, once the folder is held.
        if (make) make();
        lines.clear();
        const DataFolder held(folder);
        EXPECT_TRUE(held.IsWritable());
        if (!make) std::filesystem::remove(lock);
        EXPECT_THROW(DataFolder{folder}, DataFolder::InUse);
        EXPECT_EQ(lines, std::vector<std::string>());
    }
}

TEST_F(DataFolderTest, AFolderThatCannotBeWrittenIsSaidSoInOneLine) {
    std::ofstream(scratch / "a-file") << "not a folder";
    EXPECT_FALSE(DataFolder(scratch / "a-file").IsWritable());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot save to"), std::string::npos) << lines[0];

    std::filesystem::create_directories(folder);
    const std::string failure = InReadOnlyFolder(folder, [&](const auto&) -> std::string {
        lines.clear();
        const DataFolder readOnly(folder);
        if (readOnly.IsWritable()) return "it was taken as writable";
        return lines.size() == 1 ? "" : fmt::format("{} lines", lines.size());
    });
    EXPECT_EQ(failure, "");
}

}  // namespace
}  // namespace platform
