/*
 * Starts whole games on store files written straight through SQLite, then checks what loading does
 * to the values and what the log tells. The fixture listens to the log before a player exists,
 * Leave rebuilds the file, and a Player on the same folder loads it. Where the stored result
 * matters, that player is closed first and the file is read again with KeyValueStore. The last
 * test instead puts a second game on a folder in use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <map>
#include <set>

#include "engine/storage/key_value_store.h"
#include "frame/frame.h"
#include "playtest/steps.h"
#include "support/scratch_folder.h"

namespace {

using Value = KeyValueStore::Value;

struct SavedGame : testing::Test {
    SavedGame() {
        Log::Listen([this](Log::Level level, std::string_view line) {
            if (level >= Log::Level::Warning) lines.emplace_back(line);
        });
    }
    // The listener holds a pointer to this fixture, so it is taken off before `lines` goes.
    ~SavedGame() override { Log::Listen({}); }

    /// Leaves a store that holds only `key`, with `value` in SQL, as another program could have left it.
    void Leave(const std::string& key, const std::string& value) const { Leave({{key, value}}); }
    // Old files are removed first, so CREATE TABLE cannot meet the last game's table. Values go
    // into the SQL unescaped, which lets a case choose the kind: 880 is stored as a number, '880'
    // with its quotes as text. A key or text with a quote inside would break the statement.
    void Leave(const std::map<std::string, std::string>& values) const {
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove(entry);
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        std::string sql = "CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
        for (const auto& [key, value] : values) sql += fmt::format("INSERT INTO store VALUES ('{}', {});", key, value);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }
    // The search includes the quotes around the key, so "Gel1" does not match "Gel10". A line that
    // names the key twice counts once.
    long LinesNaming(const std::string& key) const {
        return std::ranges::count_if(
            lines, [&](const std::string& line) { return line.find('"' + key + '"') != std::string::npos; });
    }

    ScratchFolder data;
    const std::filesystem::path file = data / "store.sqlite";
    std::vector<std::string> lines;
};

TEST_F(SavedGame, AValueOfTheWrongKindOrOutOfItsRangeIsToldByItsKeyAndMadeSound) {
    struct Case {
        std::string key, stored;
        Value sound;
    };
    // A number too large is brought to the limit, not cut to its low bits: 1099511627783 is 2^40 +
    // 7, and must become INT_MAX, not 7.
    const std::vector<Case> told{
        {"Coins", "'880'", 880},
        {"Coins", "1099511627783", INT_MAX},
        {"Coins", "-500", 0},
        {"Coins", "'lots'", Value()},
        {"Coins", "12.5", Value()},
        {"Levels", "40", 19},
        {"DailyRewardDay", "-3", 0},
        {"tweezer", "9", 3},
        {"Gel1", "2", 1},
        {"Portion0Item3", "'1'", 1},
        {"lipsPiercing4", "-1", 0},
        {"sprayMachine", "1", "1"},
        {"sprayMachine", "'yes'", Value()},
        {"_screenShotPref", "2147483647", INT_MAX - 1},
        // The daily reward takes a date it cannot read as long past, and offers the day's coins.
        {"LastRewardClaim", "5", 5},
    };
    const std::vector<Case> sound{
        {"Coins", "250", 250}, {"sprayMachine", "'1'", "1"}, {"Tweezer3", "1", 1}, {"Unknown", "'x'", "x"}};
    for (const bool isSound : {false, true}) {
        for (const Case& c : isSound ? sound : told) {
            SCOPED_TRACE(fmt::format("{} = {}", c.key, c.stored));
            Leave(c.key, c.stored);
            lines.clear();
            {
                // The inner block closes the game before the file is read.
                playtest::Player player({.dataDir = data.Path()});
                player.Frame();
            }
            EXPECT_EQ(LinesNaming(c.key), isSound ? 0 : 1) << testing::PrintToString(lines);
            EXPECT_EQ(KeyValueStore(file).Get(c.key), c.sound);
        }
    }

    // All at once, with sound ones among them: one line names every key that was mended. The first case of a key
    // is the one in the store.
    std::map<std::string, std::string> stored;
    std::set<std::string> mended;
    for (const Case& c : told) {
        // emplace keeps the first case of a key: Coins stays '880', and its later cases add
        // nothing to `mended`.
        if (stored.emplace(c.key, c.stored).second) mended.insert(c.key);
    }
    // Coins and sprayMachine are in already, so this adds just Tweezer3 and Unknown: twelve keys
    // stored, ten mended.
    for (const Case& c : sound) stored.emplace(c.key, c.stored);
    Leave(stored);
    lines.clear();
    {
        playtest::Player player({.dataDir = data.Path()});
        player.Frame();
    }
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    for (const auto& [key, value] : stored) EXPECT_EQ(LinesNaming(key), mended.contains(key) ? 1 : 0) << key;
}

TEST_F(SavedGame, NegativeCoinsAreShownAsNone) {
    Leave("Coins", "-500");
    playtest::Player player({.dataDir = data.Path()});
    playtest::BootToMap(player);
    EXPECT_EQ(NewLevelSelection::Instance->coinText->text, "0");
}

TEST_F(SavedGame, ASecondGameOnAFolderInUseIsRefusedAndTheFirstPlaysOn) {
    playtest::Player first({.dataDir = data.Path()});
    playtest::BootToMap(first);
    EXPECT_THROW(playtest::Player({.dataDir = data.Path()}), platform::DataFolder::InUse);
    Store::SetInt("Coins", 150);
    for (const char* button : {"Shop Button", "Gel1", "Buy Button"}) first.Tap(button);
    // Gel1 costs 120: 150 - 120 leaves 30.
    EXPECT_EQ(CoinManager::GetCoins(), 30);
    first.Restart();
    playtest::BootToMap(first);
    EXPECT_EQ(CoinManager::GetCoins(), 30);
    EXPECT_EQ(Store::GetInt("Gel1"), 1);
}

}  // namespace
