#include <sqlite3.h>

#include <cctype>
#include <ctime>

#include "frame/economy/skin_shop.h"
#include "frame/played_game.h"
#include "support/scratch_folder.h"
#include "support/stored_file.h"

namespace {

using namespace playtest;
using StoredKeys = PlayedGame;

/// What the saved game holds under `key`, read from its file, as SQL writes it; "absent" if nothing.
std::string InFile(const Player& player, const std::string& key) {
    const auto stored = StoredInFile(player.DataFolder() / "store.sqlite");
    const auto found = stored.find(key);
    return found == stored.end() ? "absent" : found->second;
}

/// The daily reward's key as it is kept, `hours` ago.
std::string HoursAgo(int hours) { return RegionalDateTime(std::time(nullptr) - hours * 3600); }

// Each act of the frame, done by pointer, and the keys that the rules name for it, with their kinds and values, as they
// stand in the saved game's file: a reader that shares a wrong name with its writer passes round trips, not this.
TEST_F(StoredKeys, EachActKeepsItsValueUnderTheKeyThatTheRulesName) {
    struct Row {
        const char* act;
        std::vector<std::string> taps;
        /// Key and value, as SQL writes it: a number bare, text in quotes.
        std::vector<std::pair<std::string, std::string>> kept;
        bool ad = false;
    };
    const std::vector<Row> rows{
        {"the map starts", {}, {{"GameLevels", "24"}}},
        {"the day's reward is claimed", {"Claim Daily Reward"}, {{"Coins", "100"}, {"DailyRewardDay", "1"}}},
        {"free coins after an ad", {"Plus Button", "Free Coins"}, {{"Coins", "600"}}, true},
        {"a gel look bought", {"Shop Button", "Gel1", "Buy Button"}, {{"Gel1", "1"}, {"gel", "1"}, {"Coins", "480"}}},
        {"a tissue look bought",
         {"Shop Button", "Tissue Tab", "Tissue1", "Buy Button"},
         {{"Tissue1", "1"}, {"tissue", "1"}, {"Coins", "380"}}},
        {"a tray look after an ad",
         {"Shop Button", "Tray Tab", "Tray2", "Buy Button"},
         {{"Tray2", "1"}, {"tray", "2"}},
         true},
        {"a tweezer look after an ad",
         {"Shop Button", "Tweezer Tab", "Tweezer2", "Buy Button"},
         {{"Tweezer2", "1"}, {"tweezer", "2"}},
         true},
        {"a free tray look chosen", {"Shop Button", "Tray Tab", "Tray0", "Buy Button"}, {{"tray", "0"}}},
        // An entry of the category menu, by its name; a locked one after an ad.
        {"the upper lips after an ad", {"upper-lips"}, {{"Up_Lips_Selection", "1"}}},
        {"the bottom lips after an ad", {"bottom-lips"}, {{"Bottom_Lips_Selection", "1"}}},
        // Nothing writes the teeth's flag.
        {"the teeth", {"teeth"}, {{"Teeth_Selection", "absent"}}},
        // The ear-care slot 2 plays module level 1; last, for the level then loads.
        {"level 3 pressed on the map", {"Level 3"}, {{"Levels", "1"}}},
    };
    player.WaitUntil("the map", IsOnMap);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.act);
        if (!IsOnMap()) GoHome(player);
        for (const std::string& button : row.taps) {
            if (std::islower(button.front())) {
                OpenCategory(player, button);
            } else {
                player.Tap(button);
            }
        }
        if (row.ad) WatchAd(player);
        player.Wait(2.5f);
        for (const auto& [key, value] : row.kept) EXPECT_EQ(InFile(player, key), value) << key;
        if (Shows("Coin Shop Popup")) player.Tap("Close Coin Shop");
        if (Shows("Skin Shop") && FindObject("Back Button")) player.Tap("Back Button");
    }
    // The claim is kept as the local date and time, in the short date and long time of the player's region.
    EXPECT_TRUE(IsAClaimMadeSince(started, InFile(player, "LastRewardClaim"))) << InFile(player, "LastRewardClaim");
    // Of the decoration items, none is ever kept.
    for (const auto& [key, value] : StoredInFile(player.DataFolder() / "store.sqlite")) {
        for (const char* kind : {"earRing", "earTatto", "neckTatto", "bindi", "noseRing", "payal", "legTatto"}) {
            EXPECT_FALSE(key.starts_with(kind)) << key;
        }
    }
}

/// A saved game left by another build, written straight into the file under the names that the rules give.
void Leave(const std::filesystem::path& folder, const std::vector<std::pair<std::string, std::string>>& values) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.sqlite").c_str(), &database), SQLITE_OK);
    std::string sql = "CREATE TABLE store (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
    for (const auto& [key, value] : values) sql += fmt::format("INSERT INTO store VALUES ('{}', {});", key, value);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

TEST(StoredKeysReadBack, ASavedGameUnderTheRulesNamesIsShownAsItWasLeft) {
    ScratchFolder data;
    Leave(data.Path(), {{"Coins", "880"},
                        {"DailyRewardDay", "3"},
                        {"LastRewardClaim", fmt::format("'{}'", HoursAgo(74))},
                        {"Gel1", "1"},
                        {"gel", "1"},
                        {"Up_Lips_Selection", "1"},
                        {"Bottom_Lips_Selection", "1"},
                        {"consent", "1"},
                        {"FirebaseRemoteConfig", "1"}});
    Player player({.dataDir = data.Path()});
    player.WaitUntil("the map", IsOnMap);
    EXPECT_EQ(NewLevelSelection::Instance->coinText->text, "880");
    // Day 4 is due, three days after day 3.
    ASSERT_TRUE(FindObject("Daily Reward Popup"));
    player.Tap("Claim Daily Reward");
    player.Wait(3);
    EXPECT_EQ(InFile(player, "Coins"), "1130");
    EXPECT_EQ(InFile(player, "DailyRewardDay"), "4");

    const LevelSelection& menu = *FindComponent<LevelSelection>();
    EXPECT_FALSE(menu.upLipsRewardIcon->IsActive());
    EXPECT_FALSE(menu.bottomLipsRewardIcon->IsActive());
    ScrollTo(player, player.WaitFor("Up Lips"));
    player.Tap("Up Lips");
    EXPECT_FALSE(IsPromptOpen()) << "an entry kept open asks for an ad again";
    player.WaitForScene("TeethCategory");
    GoHome(player);

    player.Tap("Shop Button");
    player.Tap("Gel1");
    EXPECT_EQ(FindObject("Buy Button")->GetInChildren<Text>()->text, "OWNED");
    EXPECT_TRUE(FindObject("Gel1")->Get<ItemsData>()->inUseMark->IsActive());
    EXPECT_FALSE(FindObject("Gel0")->Get<ItemsData>()->inUseMark->IsActive());
}

}  // namespace
