#include <cctype>

#include "frame/economy/skin_shop.h"
#include "frame/played_game.h"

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

/// What is drawn of an object and all it holds: each shown part, where it is, its picture, tint and text.
std::vector<std::string> Drawn(const GameObject& root) {
    std::vector<std::string> parts;
    const std::function<void(const GameObject&, const std::string&)> look = [&](const GameObject& object,
                                                                                const std::string& above) {
        if (!object.IsActive()) return;
        const std::string path = above + "/" + object.name;
        const Vec2 at = ScreenPointOf(object);
        std::string part = fmt::format("{} at {:.0f},{:.0f}", path, at.x, at.y);
        if (const auto image = object.Get<Image>()) {
            part +=
                fmt::format(" {} alpha {:.2f} fill {:.2f}", image->sprite.Name(), image->color.a, image->fillAmount);
        }
        if (const auto text = object.Get<Text>()) part += fmt::format(" \"{}\"", text->text);
        if (const auto group = object.Get<CanvasGroup>()) part += fmt::format(" group {:.2f}", group->alpha);
        parts.push_back(std::move(part));
        for (const GameObject* child : object.Children()) look(*child, path);
    };
    look(root, "");
    return parts;
}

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
        std::vector<std::string> first;
        for (int opening = 0; opening < 2; ++opening) {
            c.open(player);
            player.Wait(1.5f);
            const Handle<GameObject> panel = c.shown();
            ASSERT_TRUE(panel && panel->IsActive());
            const std::vector<std::string> drawn = Drawn(*panel);
            if (opening == 0) {
                first = drawn;
                ASSERT_GT(first.size(), 3u) << "too little drawn to compare";
            } else {
                EXPECT_EQ(drawn, first);
            }
            player.Tap(c.close);
            player.Wait(1.5f);
            EXPECT_FALSE(panel->IsActive());
        }
    }
}

}  // namespace
