/*
 * Checks that saved values outlive closing, killed processes, locks, read-only folders and damaged
 * files. Each test works on a store in a scratch folder of its own fixture, brings the files into
 * some state, opens a KeyValueStore on them and compares what it reads and how many warnings it
 * logs. Child processes that end without closing the store leave SQLite's write-ahead log ("-wal")
 * and its index ("-shm") behind. Most checks open the file once more at the end, since a store may
 * answer from memory what never reached the disk.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "support/forked_child.h"
#include "support/read_only_folder.h"
#include "support/scratch_folder.h"

using Value = KeyValueStore::Value;

namespace {

struct SavedValues : testing::Test {
    // The listener may refer to this fixture, so it goes before the members do.
    ~SavedValues() override { Log::Listen({}); }

    /// Runs SQL on the file as another program would.
    void Run(const char* sql) const {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        sqlite3_close(database);
    }
    // Adds to the count and does not reset it. Only the level Warning itself counts, not those
    // above it.
    void CountWarnings() {
        Log::Listen([this](Log::Level level, std::string_view) { warnings += level == Log::Level::Warning; });
    }

    ScratchFolder folder;
    // Built from the folder, so it has to be declared after it.
    const std::filesystem::path file = folder / "store.sqlite";
    int warnings = 0;
};

TEST_F(SavedValues, OnlyWhatWasCommittedComesBackAndWithItsType) {
    {
        KeyValueStore store(file);
        store.Set("Coins", 12);
        // The quote, semicolon and dashes would break SQL that the key was pasted into. The value
        // is text and must not come back as the number 12.
        store.Set("it's; --", "12");
        store.Set("removed", 1);
        store.Commit();
        // Setting an empty value removes the key, and reading it then gives the same as a key that
        // was never set.
        store.Set("removed", {});
        store.Commit();
        // Not committed before the store closes, so 12 has to remain.
        store.Set("Coins", 99);
    }
    const KeyValueStore store(file);
    EXPECT_EQ(store.Get("Coins"), Value(12));
    EXPECT_EQ(store.Get("it's; --"), Value("12"));
    EXPECT_EQ(store.Get("removed"), Value());
}

TEST_F(SavedValues, OtherKindsAndNumbersBeyondAnIntComeAsText) {
    // Opened and closed at once, just to create the file and the table that the SQL below fills.
    KeyValueStore{file};
    // The first number is 2^40 + 7, which cut down to 32 bits would pass for a plain 7.
    // -2147483649 lies one below the smallest int, and 2147483647 is the largest that still comes
    // as a number.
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
            // Ends the process without running destructors, so the store is never closed and its
            // log stays beside the file.
            _exit(0);
        } else {
            waitpid(writer, nullptr, 0);
            ASSERT_TRUE(std::filesystem::exists(folder / "store.sqlite-wal"));
            if (left != "killed") std::filesystem::remove(folder / "store.sqlite-shm");
        }
        // The callback answers with the first thing that went wrong, or with an empty string when
        // all went well.
        const std::string failure = InReadOnlyFolder(folder.Path(), [&](const auto&) -> std::string {
            CountWarnings();
            for (const auto access : {KeyValueStore::Access::ReadWrite, KeyValueStore::Access::ReadOnly}) {
                KeyValueStore store(file, access);
                // The second store has to find 880 again, which shows that the 1000 of the first
                // stayed in memory.
                if (store.Get("Coins") != Value(880)) return "the saved coins were not read";
                store.Set("Coins", 1000);
                store.Commit();
                if (store.Get("Coins") != Value(1000)) return "a change was not kept in memory";
            }
            // Only the store that was not told of the folder says so.
            return warnings == 1 ? "" : fmt::format("{} warnings", warnings);
        });
        EXPECT_EQ(failure, "");
        // Read once more outside the read-only folder: no change made there reached the file.
        EXPECT_EQ(KeyValueStore(file).Get("Coins"), Value(880));
    }
}

TEST_F(SavedValues, SavingThatFailsIsToldOnceAndCatchesUpWhenItCan) {
    KeyValueStore store(file);
    CountWarnings();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Holds the lock that a writer needs, so the four commits below cannot reach the file. Only
    // the first of them may warn.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (int coins = 1; coins <= 4; ++coins) {
        store.Set("Coins", coins);
        store.Commit();
    }
    EXPECT_EQ(warnings, 1);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Only "Items" is set now, yet this commit must also bring the last "Coins", the 4 that could
    // not be saved before.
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
                // The two values are always opposites within one commit, so a sum other than 0
                // would show half of one.
                store.Set("Coins", -bought);
                store.Set("Items", bought);
                store.Commit();
                // Tells the parent that 20 commits are done, the least it must find later. The
                // loop goes on, so that the kill falls in the middle of the work.
                if (bought == 20 && write(ends[1], "!", 1) != 1) _exit(1);
            }
        }
        // With its own writing end closed, the parent's read returns if the child dies early,
        // where it would otherwise wait forever.
        close(ends[1]);
        char sign = 0;
        ASSERT_EQ(read(ends[0], &sign, 1), 1);
        close(ends[0]);
        // From 0 to 4147 microseconds, so each round kills the writer at another moment.
        usleep(round * 377);
        killed.Kill();

        const KeyValueStore store(file);
        // The sign came after commit 20 had returned, so 20 is the least; how many more there are
        // depends on the timing.
        EXPECT_GE(std::get<int>(store.Get("Items")), 20);
        EXPECT_EQ(std::get<int>(store.Get("Items")), -std::get<int>(store.Get("Coins")));
    }
}

/// Bytes of a file, read and written whole.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Replaces the whole content. The stream closes at the end of the statement, so the bytes are
// there for whoever opens the file next.
void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}
// The same seed gives the same bytes, which keeps a failure repeatable.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

/// A game that pays and buys, commit by commit, and then dies as a killed program does, with its file left open.
void PlayAndDie(const std::filesystem::path& file, int from, int to) {
    if (const pid_t player = fork(); player == 0) {
        // Never deleted, since the destructor would close the file.
        auto* store = new KeyValueStore(file);
        for (int bought = from; bought <= to; ++bought) {
            store->Set("Coins", 100 * bought);
            store->Set("Items", bought);
            store->Commit();
        }
        _exit(0);
    } else {
        // Returns only once the player is gone, so the caller can change the files with nobody
        // using them. After a run up to 12 the store holds 1200 coins and 12 items.
        waitpid(player, nullptr, 0);
    }
}

TEST_F(SavedValues, ALostOrDamagedLogOfChangesUndoesNoCommitAndADamagedOneIsToldOnce) {
    const std::filesystem::path journal = folder / "store.sqlite-wal";
    struct Damage {
        // Names the case; "apply" changes the log's bytes and is null where the log is to be
        // removed; "lines" is how many warnings the next start may log. A missing or empty log
        // gives none.
        const char* kind;
        std::function<void(std::string& bytes, const std::string& older)> apply;
        int lines;
    };
    // The log's header is 32 bytes, and each page in it comes after a header of 24.
    const std::vector<Damage> damages = {
        {"missing", nullptr, 0},
        {"truncated to nothing", [](std::string& bytes, const std::string&) { bytes.clear(); }, 0},
        {"cut off inside a page", [](std::string& bytes, const std::string&) { bytes.resize(32 + 24 + 1000); }, 1},
        {"its header damaged", [](std::string& bytes, const std::string&) { bytes[13] ^= 0x5a; }, 1},
        {"a page that fails its checksum", [](std::string& bytes, const std::string&) { bytes[32 + 24 + 700] ^= 1; },
         1},
        {"random bytes", [](std::string& bytes, const std::string&) { bytes = RandomBytes(bytes.size(), 7); }, 1},
        {"from an earlier session", [](std::string& bytes, const std::string& older) { bytes = older; }, 1},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.kind);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
        PlayAndDie(file, 1, 5);
        // The log as the first session left it, kept for the case that puts it back after the
        // second session.
        const std::string older = Bytes(journal);
        PlayAndDie(file, 6, 12);
        std::string bytes = Bytes(journal);
        // The damages reach up to byte 1056, so a shorter log would be grown instead of cut, or
        // written past its end.
        ASSERT_GT(bytes.size(), 32u + 24 + 1000);
        // SQLite builds this index anew from the log when it is missing, so no old index speaks
        // for the log as it was before.
        std::filesystem::remove(folder / "store.sqlite-shm");
        if (damage.apply) {
            damage.apply(bytes, older);
            Write(journal, bytes);
        } else {
            std::filesystem::remove(journal);
        }
        // The count belongs to the fixture and would otherwise carry over from the case before.
        warnings = 0;
        CountWarnings();
        {
            KeyValueStore store(file);
            // All twelve purchases are expected in every case, even with no log at all, so what
            // was committed must not depend on the log.
            EXPECT_EQ(store.Get("Coins"), Value(1200));
            EXPECT_EQ(store.Get("Items"), Value(12));
            // It goes on saving, and a later start finds it sound.
            store.Set("Coins", 1300);
            store.Commit();
        }
        EXPECT_EQ(warnings, damage.lines);
        EXPECT_EQ(KeyValueStore(file).Get("Coins"), Value(1300));
        // Still the same number: the start before this has put things right, so a further one has
        // nothing to tell.
        EXPECT_EQ(warnings, damage.lines);
    }
}

TEST_F(SavedValues, ADamagedStoreGoesOnFromTheCopyKeptAtItsLastSoundStartInOneLine) {
    struct Damage {
        const char* kind;
        std::function<void()> apply;
        // A word that the single warning must contain, to tell an empty file from a damaged one.
        const char* said;
    };
    // Leaves a file that SQLite opens without complaint but whose tables are not those of the
    // store, so only a look at the tables can find it out.
    const auto replaceWithStore = [this](const char* sql) {
        std::filesystem::remove(file);
        Run(sql);
        std::filesystem::remove(folder / "store.sqlite-wal");
    };
    const std::vector<Damage> damages = {
        {"truncated", [&] { std::filesystem::resize_file(file, 4096 + 100); }, "damaged"},
        {"random bytes", [&] { Write(file, RandomBytes(std::filesystem::file_size(file), 3)); }, "damaged"},
        {"a damaged block",
         [&] {
             std::string bytes = Bytes(file);
             // Replaces bytes 4096 to 8191 and leaves the start of the file, with SQLite's header,
             // as it was.
             bytes.replace(4096, 4096, RandomBytes(4096, 5));
             Write(file, bytes);
         },
         "damaged"},
        {"100 MB of random bytes", [&] { Write(file, RandomBytes(100 << 20, 9)); }, "damaged"},
        {"another kind of table", [&] { replaceWithStore("CREATE TABLE store (name TEXT, coins INTEGER)"); },
         "damaged"},
        {"no table of its own", [&] { replaceWithStore("CREATE TABLE scores (name TEXT, score INTEGER)"); }, "damaged"},
        {"zero bytes", [&] { std::filesystem::resize_file(file, 0); }, "empty"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.kind);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
        {
            KeyValueStore first(file);
            first.Set("Coins", 4401);
            first.Commit();
        }
        {
            // A sound start keeps a copy; what it saves after comes from the file alone.
            KeyValueStore second(file);
            // Saved after the copy was made at this start, so the copy still holds 4401, and that
            // is what the damaged store must come back with.
            second.Set("Coins", 4500);
            second.Commit();
        }
        // The files of the last changes went with the disk's trouble.
        std::filesystem::remove(folder / "store.sqlite-wal");
        std::filesystem::remove(folder / "store.sqlite-shm");
        damage.apply();

        std::vector<std::string> lines;
        Log::Listen([&](Log::Level level, std::string_view line) {
            // Levels above Warning count too, so an error logged beside the warning would make two
            // lines.
            if (level >= Log::Level::Warning) lines.emplace_back(line);
        });
        {
            KeyValueStore store(file);
            EXPECT_EQ(store.Get("Coins"), Value(4401));
            store.Set("Coins", 4402);
            store.Commit();
        }
        // An ASSERT, because the checks below read the first line.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(damage.said), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("copy kept"), std::string::npos) << lines[0];
        // The start from the copy has to leave a sound file behind, which takes new values and
        // causes no second line.
        EXPECT_EQ(KeyValueStore(file).Get("Coins"), Value(4402));
        EXPECT_EQ(lines.size(), 1u);
    }
}

TEST_F(SavedValues, ADamagedStoreInAFolderThatCannotBeWrittenIsReadFromItsCopy) {
    for (int start = 0; start < 2; ++start) {
        KeyValueStore store(file);
        // The first start saves 4401. The second copies that before it saves 4402, so the copy is
        // one step behind the file.
        store.Set("Coins", 4401 + start);
        store.Commit();
    }
    std::filesystem::resize_file(file, 0);
    const std::string failure = InReadOnlyFolder(folder.Path(), [&](const auto&) -> std::string {
        CountWarnings();
        const KeyValueStore store(file, KeyValueStore::Access::ReadOnly);
        if (store.Get("Coins") != Value(4401)) return "the copy was not read";
        // Read-only access keeps quiet about the folder, but the damage is still told.
        return warnings == 1 ? "" : fmt::format("{} warnings", warnings);
    });
    EXPECT_EQ(failure, "");
}

TEST_F(SavedValues, AnEmptyOrDamagedStoreWithNoCopyStartsAfreshAndSaysSo) {
    // An empty file, and 5000 bytes that are no database. The folder is emptied before each, so
    // there is no copy to go back to.
    for (const std::string& bytes : {std::string(), std::string(5000, '?')}) {
        SCOPED_TRACE(bytes.size());
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
        Write(file, bytes);
        std::vector<std::string> lines;
        Log::Listen([&](Log::Level level, std::string_view line) {
            if (level >= Log::Level::Warning) lines.emplace_back(line);
        });
        {
            KeyValueStore store(file);
            EXPECT_EQ(store.Keys(), std::vector<std::string>());
            store.Set("Coins", 5);
            store.Commit();
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("starts afresh"), std::string::npos) << lines[0];
        EXPECT_EQ(KeyValueStore(file).Get("Coins"), Value(5));
        EXPECT_EQ(lines.size(), 1u);
    }
    // Looks at the folder after the last round, the one with 5000 bytes: the damaged file was set
    // aside whole under another name.
    EXPECT_EQ(std::filesystem::file_size(folder / "store.sqlite.damaged"), 5000u);
}

TEST_F(SavedValues, WithoutAWritableFolderTheyLiveInMemory) {
    // /dev/null is no folder, so no file can be made under it, whatever rights the process has.
    KeyValueStore store("/dev/null/store.sqlite");
    store.Set("Coins", 5);
    store.Commit();
    EXPECT_EQ(store.Get("Coins"), Value(5));
}

}  // namespace
