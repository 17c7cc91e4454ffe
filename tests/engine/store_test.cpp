#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/storage/key_value_store.h"
#include "support/scratch_folder.h"

using Value = KeyValueStore::Value;

namespace {

struct SavedValues : testing::Test {
    ScratchFolder folder;
    const std::filesystem::path file = folder / "store.sqlite";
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

TEST_F(SavedValues, AKilledWriterLosesNoCommitAndLeavesNoHalfOfOne) {
    for (int round = 0; round < 12; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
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
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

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
