#include <cctype>

#include "frame/economy/skin_shop.h"
#include "frame/played_game.h"
#include "support/drawn.h"

namespace {

using namespace playtest;

/// Each lock that the menus show, by the name of what it locks: true while it shows as locked.
std::map<std::string, bool> LocksShown(Player& player) {
    std::map<std::string, bool> locks;
    const LevelSelection& menu = *FindComponent<LevelSelection>();
    locks["Up Lips"] = menu.upLipsRewardIcon->IsActive();
    locks["Bottom Lips"] = menu.bottomLipsRewardIcon->IsActive();
    player.Tap("Shop Button");
    for (const InventoryAsset& page : FindComponent<InventoryManager>()->inventoryAssets) {
        if (page.inventoryItems == InventoryItems::PimpleTool) continue;
        player.Tap(page.selectionButton->gameObject());
        for (const Handle<ItemsData>& look : page.assetBuyButton) {
            locks[look->gameObject().name] = look->priceTag->IsActive();
        }
    }
    player.Tap("Back Button");
    return locks;
}

using MenuStates = PlayedGame;

// From a fresh game, one thing is unlocked, by its ad or its coins, and the menus are looked at again: that lock alone
// shows open, and every other shows as it did.
TEST_F(MenuStates, OneUnlockOpensItsOwnLockAndNoOther) {
    struct Case {
        std::string unlocked;
        /// A category of the menu, or the taps in the skin shop.
        std::vector<std::string> taps;
        bool ad = false;
    };
    std::vector<Case> cases{{"Up Lips", {"upper-lips"}}, {"Bottom Lips", {"bottom-lips"}}};
    for (const char* category : {"Gel", "Tissue", "Tray", "Tweezer"}) {
        // Look 0 is free, 1 and 3 cost coins, 2 an ad.
        for (int look = 1; look <= 3; ++look) {
            const std::string name = fmt::format("{}{}", category, look);
            cases.push_back({name, {"Shop Button", fmt::format("{} Tab", category), name, "Buy Button"}, look == 2});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        for (const std::string& key : Store::Keys()) Store::Remove(key);
        player.Frame();
        player.Restart();
        BootToMap(player);
        std::map<std::string, bool> expected = LocksShown(player);
        ASSERT_TRUE(expected.contains(c.unlocked));
        ASSERT_TRUE(expected.at(c.unlocked)) << "locked in a fresh game";
        expected[c.unlocked] = false;

        Store::SetInt("Coins", 1000);
        if (std::islower(c.taps.front().front())) {
            OpenCategory(player, c.taps.front());
            GoHome(player);
        } else {
            for (const std::string& tap : c.taps) player.Tap(tap);
            if (c.ad) WatchAd(player);
        }
        EXPECT_EQ(LocksShown(player), expected);
        // And so after a restart.
        player.Restart();
        BootToMap(player);
        EXPECT_EQ(LocksShown(player), expected);
    }
}

}  // namespace

namespace {

// Each panel of the menus is opened, closed and opened again: the second time it shows just as it did the first.
TEST_F(MenuStates, EachPanelOpenedASecondTimeShowsAsItDidTheFirst) {
    struct Case {
        const char* panel;
        std::function<void(Player&)> open;
        const char* close;
        std::function<Handle<GameObject>()> shown;
    };
    const auto tap = [](const char* button) { return [button](Player& p) { p.Tap(button); }; };
    const auto named = [](const char* name) { return [name] { return FindObject(name); }; };
    const std::vector<Case> cases{
        {"the settings", tap("Settings Button"), "Close Settings", named("Settings Popup")},
        {"the coin shop", tap("Plus Button"), "Close Coin Shop", named("Coin Shop Popup")},
        {"the skin shop", tap("Shop Button"), "Back Button",
         [] { return FindComponent<InventoryManager>()->shopPanel; }},
        {"the rewarded prompt",
         [](Player& p) {
             ScrollTo(p, p.WaitFor("Up Lips"));
             p.Tap("Up Lips");
         },
         "Prompt No", named("Prompt Popup")},
        {"the quit prompt", [](Player& p) { p.PressKey(Key::Back); }, "Exit No", named("Exit Panel")},
    };
    BootToMap(player);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // As it comes in, and once it is in.
        std::vector<std::string> first[2];
        for (int opening = 0; opening < 2; ++opening) {
            c.open(player);
            for (int moment = 0; moment < 2; ++moment) {
                player.Wait(moment == 0 ? 0.15f : 1.35f);
                const Handle<GameObject> panel = c.shown();
                ASSERT_TRUE(panel && panel->IsActive());
                const std::vector<std::string> drawn = Drawn(*panel);
                if (opening == 0) {
                    first[moment] = drawn;
                    ASSERT_GT(drawn.size(), 3u) << "too little drawn to compare";
                } else {
                    EXPECT_EQ(drawn, first[moment]) << (moment == 0 ? "as it came in" : "once it was in");
                }
            }
            const Handle<GameObject> panel = c.shown();
            player.Tap(c.close);
            player.Wait(1.5f);
            EXPECT_FALSE(panel->IsActive());
        }
    }
}

}  // namespace

namespace {

/// The dialogues of the menus that show, by name.
std::set<std::string> DialoguesShown() {
    std::set<std::string> shown;
    for (const char* name :
         {"Daily Reward Popup", "Settings Popup", "Coin Shop Popup", "Prompt Popup", "Exit Panel", "Ad card"}) {
        if (FindObject(name)) shown.insert(name);
    }
    if (FindComponent<InventoryManager>()->shopPanel->IsActive()) shown.insert("Skin Shop");
    return shown;
}

// Every button of every dialogue of the menus, each pressed on a fresh map: what shows after it, what it pays, what it
// reports, which link it opens, whether the game quits and whether the music plays on.
TEST_F(MenuStates, EveryButtonOfEveryDialogueDoesItsOwnThing) {
    struct Row {
        std::string button;
        /// How the dialogue is opened from the map; "Back" is the key.
        std::vector<std::string> open;
        std::set<std::string> shownAfter;
        int coins = 0;
        /// The ends of the events sent by the press, in order.
        std::vector<std::string> sent = {};
        std::string link = {};
        bool quits = false, music = true;
    };
    const std::vector<Row> rows{
        {"Claim Daily Reward", {}, {}, 100},
        {"Close Daily Reward", {}, {}},
        {"Close Settings", {"Settings Button"}, {}},
        {"Music On", {"Settings Button"}, {"Settings Popup"}, 0, {}, {}, false, false},
        {"Sound On", {"Settings Button"}, {"Settings Popup"}},
        {"Rate Us", {"Settings Button"}, {"Settings Popup"}, 0, {}, "/store/apps/details?id=com.example.pamperparlour"},
        {"More Games", {"Settings Button"}, {"Settings Popup"}, 0, {}, "more-games"},
        {"Privacy", {"Settings Button"}, {"Settings Popup"}, 0, {}, "privacy"},
        {"Close Coin Shop", {"Plus Button"}, {}},
        {"Free Coins", {"Plus Button"}, {"Coin Shop Popup", "Prompt Popup"}},
        {"Prompt No", {"Up Lips"}, {}},
        {"Prompt Yes", {"Up Lips"}, {"Prompt Popup", "Ad card"}, 0, {"Rewarded_Showing"}},
        {"Exit No", {"Back"}, {}},
        {"Exit Yes", {"Back"}, {"Exit Panel"}, 0, {}, {}, true},
        {"Back Button", {"Shop Button"}, {}},
        {"Shop Settings Button", {"Shop Button"}, {"Skin Shop", "Settings Popup"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        for (const std::string& key : Store::Keys()) Store::Remove(key);
        player.Frame();
        player.Restart();
        player.WaitUntil("the map", IsOnMap);
        player.Wait(1);
        ASSERT_EQ(DialoguesShown(), std::set<std::string>{"Daily Reward Popup"});
        if (!row.open.empty()) player.Tap("Close Daily Reward");
        for (const std::string& step : row.open) {
            if (step == "Back") {
                player.PressKey(Key::Back);
            } else {
                if (step == "Up Lips") ScrollTo(player, player.WaitFor(step));
                player.Tap(step);
            }
        }
        player.Wait(1);
        const std::size_t eventsBefore = player.events.size(), linksBefore = player.links.size();
        player.Tap(row.button);
        player.Wait(3);
        EXPECT_EQ(DialoguesShown(), row.shownAfter);
        EXPECT_EQ(CoinManager::GetCoins(), row.coins);
        std::vector<std::string> sent;
        for (std::size_t i = eventsBefore; i < player.events.size(); ++i) {
            const std::string& name = player.events[i];
            sent.push_back(name.substr(name.find('_', name.find("_L_") + 3) + 1));
        }
        EXPECT_EQ(sent, row.sent);
        ASSERT_EQ(player.links.size() - linksBefore, row.link.empty() ? 0u : 1u);
        if (!row.link.empty()) {
            EXPECT_THAT(player.links.back(), testing::EndsWith(row.link));
        }
        EXPECT_EQ(Engine::Current().quitRequested, row.quits);
        EXPECT_EQ(std::ranges::count(Audio::Audible(), "music/menu"), row.music ? 1 : 0);
    }
}

}  // namespace
