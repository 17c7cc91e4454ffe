#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <climits>
#include <csignal>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "support/forked_child.h"
#include "support/read_only_folder.h"
#include "support/scratch_folder.h"

using Value = KeyValueStore::Value;

namespace {

struct SavedValues : testing::Test {
    ~SavedValues() override { Log::Listen({}); }

    /// Runs SQL on the file as another program would.
    void Run(const char* sql) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
    }
    void CountWarnings() {
        Log::Listen([this](Log::Level level, std::string_view) { warnings += level == Log::Level::Warning; });
    }

    ScratchFolder folder;
    const std::filesystem::path file = folder / "store.sqlite";
    int warnings = 0;
};

TEST_F(SavedValues, OnlyWhatWasCommittedComesBackAndWithItsType) {
    {
        KeyValueStore store(file);
        store.Set("Coins", 12);
        store.Set("it's; --", "12");
        store.Set("removed", 1);
        store.Commit();
        store.Set("removed", {});
        store.Commit();
        store.Set("Coins", 99);
    }
    const KeyValueStore store(file);
    EXPECT_EQ(store.Get("Coins"), Value(12));
    EXPECT_EQ(store.Get("it's; --"), Value("12"));
    EXPECT_EQ(store.Get("removed"), Value());
}

TEST_F(SavedValues, OtherKindsAndNumbersBeyondAnIntComeAsText) {
    KeyValueStore{file};
    Run("INSERT INTO store VALUES ('Coins', 1099511627783), ('Low', -2147483649), ('Half', 12.5), ('Bytes', x'414243'),"
        "('Nothing', NULL), ('Fine', -7), ('Top', 2147483647)");
    const KeyValueStore store(file);
    EXPECT_EQ(store.Get("Coins"), Value("1099511627783"));
    EXPECT_EQ(store.Get("Low"), Value("-2147483649"));
    EXPECT_EQ(store.Get("Half"), Value("12.5"));
    EXPECT_EQ(store.Get("Bytes"), Value("ABC"));
    EXPECT_EQ(store.Get("Nothing"), Value());
    EXPECT_EQ(store.Get("Fine"), Value(-7));
    EXPECT_EQ(store.Get("Top"), Value(INT_MAX));
}

TEST_F(SavedValues, AFolderThatCannotBeWrittenIsReadAndLeftAsItWas) {
    // As a game leaves its file: closed, killed with its log of changes beside it, and killed with that log alone.
    for (const std::string left : {"closed", "killed", "killed, without the log's index"}) {
        SCOPED_TRACE(left);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
        if (left == "closed") {
            KeyValueStore store(file);
            store.Set("Coins", 880);
            store.Commit();
        } else if (const pid_t writer = fork(); writer == 0) {
            KeyValueStore store(file);
            store.Set("Coins", 880);
            store.Commit();
            _exit(0);
        } else {
            waitpid(writer, nullptr, 0);
            ASSERT_TRUE(std::filesystem::exists(folder / "store.sqlite-wal"));
            if (left != "killed") std::filesystem::remove(folder / "store.sqlite-shm");
        }
        const std::string failure = InReadOnlyFolder(folder.Path(), [&](const auto&) -> std::string {
            CountWarnings();
            for (const auto access : {KeyValueStore::Access::ReadWrite, KeyValueStore::Access::ReadOnly}) {
                KeyValueStore store(file, access);
                if (store.Get("Coins") != Value(880)) return "the saved coins were not read";
                store.Set("Coins", 1000);
                store.Commit();
                if (store.Get("Coins") != Value(1000)) return "a change was not kept in memory";
            }
            // Only the store that was not told of the folder says so.
            return warnings == 1 ? "" : fmt::format("{} warnings", warnings);
        });
        EXPECT_EQ(failure, "");
        EXPECT_EQ(KeyValueStore(file).Get("Coins"), Value(880));
    }
}

TEST_F(SavedValues, SavingThatFailsIsToldOnceAndCatchesUpWhenItCan) {
    KeyValueStore store(file);
    CountWarnings();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int coins = 1; coins <= 4; ++coins) {
        store.Set("Coins", coins);
        store.Commit();
    }
    EXPECT_EQ(warnings, 1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.Set("Items", 1);
    store.Commit();
    EXPECT_EQ(warnings, 1);
    const KeyValueStore reread(file);
    EXPECT_EQ(reread.Get("Coins"), Value(4));
    EXPECT_EQ(reread.Get("Items"), Value(1));
}

TEST_F(SavedValues, AKilledWriterLosesNoCommitAndLeavesNoHalfOfOne) {
    for (int round = 0; round < 12; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        ForkedChild killed(writer);
        if (writer == 0) {
            KeyValueStore store(file);
            for (int bought = 1;; ++bought) {
                store.Set("Coins", -bought);
                store.Set("Items", bought);
                store.Commit();
                if (bought == 20 && write(ends[1], "!", 1) != 1) _exit(1);
            }
        }
        close(ends[1]);
        char sign = 0;
        ASSERT_EQ(read(ends[0], &sign, 1), 1);
        close(ends[0]);
        usleep(round * 377);
        killed.Kill();

        const KeyValueStore store(file);
        EXPECT_GE(std::get<int>(store.Get("Items")), 20);
        EXPECT_EQ(std::get<int>(store.Get("Items")), -std::get<int>(store.Get("Coins")));
    }
}

TEST_F(SavedValues, ADamagedFileIsSetAsideAndAFreshOneWorks) {
    std::ofstream(file) << std::string(5000, '?');
    {
        KeyValueStore store(file);
        store.Set("Coins", 5);
        store.Commit();
    }
    EXPECT_EQ(std::filesystem::file_size(folder / "store.sqlite.damaged"), 5000u);
    EXPECT_EQ(KeyValueStore(file).Get("Coins"), Value(5));
}

TEST_F(SavedValues, WithoutAWritableFolderTheyLiveInMemory) {
    KeyValueStore store("/dev/null/store.sqlite");
    store.Set("Coins", 5);
    store.Commit();
    EXPECT_EQ(store.Get("Coins"), Value(5));
}

}  // namespace
