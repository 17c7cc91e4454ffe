/*
 * Plays the game through its buttons and checks what is paid, charged and remembered: the daily
 * reward, coins for ads, the looks in the shop and the locks on items. A test sets up its state by
 * writing keys straight into the Store, and where the map must take them in, it loads the map
 * again or restarts the player. Results are read in three places: the balance in CoinManager, the
 * counter drawn on the map and the stored keys. The balance changes at once, but coins that fly
 * reach the counter later, so the two are checked at different moments.
 */
#include "content/kit/kit.h"
#include "frame/economy/skin_shop.h"
#include "frame/played_game.h"
#include "platform/platform.h"

namespace {

using namespace playtest;
using Economy = PlayedGame;

// Counts back from the game's own clock, so the ages in the tests are relative to the time the
// game sees. A negative count gives a time still to come.
std::string HoursAgo(int hours) {
    return platform::FormatDateTime(platform::Current().clock->Now() - std::chrono::hours(hours));
}

TEST_F(Economy, TheDailyRewardPaysOnceHoweverOftenClaimIsPressed) {
    player.WaitUntil("the map", IsOnMap);
    player.Tap("Claim Daily Reward");
    // Taken between the two taps, so the half second of flight below is measured from the first
    // one.
    const double claimed = Time::Now();
    // The second press lands where the finger already is, while the first claim's coins have yet
    // to fly. Were it paid too, the balance would be 200.
    player.TapAt(player.Finger());
    // Kept at the tap; they fly to the counter half a second later.
    EXPECT_EQ(CoinManager::GetCoins(), 100);
    EXPECT_EQ(MapCoins(), "0");
    player.WaitUntil("the reward's flight", [] { return MapCoins() != "0"; });
    EXPECT_NEAR(Time::Now() - claimed, 0.5, 0.05);
    player.Wait(3);
    EXPECT_EQ(CoinManager::GetCoins(), 100);
    EXPECT_EQ(MapCoins(), "100");

    // The claim must have reached the store, or the new start would offer day 1 again.
    player.Restart();
    player.WaitUntil("the map", IsOnMap);
    EXPECT_FALSE(Shows("Daily Reward Popup"));
    EXPECT_EQ(MapCoins(), "100");
}

TEST_F(Economy, AClaimIsKeptWhenTheGameEndsRightAfterTheTap) {
    struct Case {
        int storedDay;
        int hoursAgo;
        int coins;
        /// Whether the next start offers day 1 at once, as after day 7.
        bool offersAgain;
    };
    // With day 0 stored, day 1 is due and pays 100. With day 6 stored, day 7 is due after 6 * 24 =
    // 144 hours, so 146 is just enough and pays 700.
    for (const Case& c : {Case{0, 0, 100, false}, Case{6, 146, 700, true}}) {
        SCOPED_TRACE(fmt::format("day {}", c.storedDay + 1));
        BootToMap(player);
        Store::SetInt("Coins", 0);
        Store::SetInt("DailyRewardDay", c.storedDay);
        Store::SetString("LastRewardClaim", HoursAgo(c.hoursAgo));
        ReloadMap();
        player.Tap("Claim Daily Reward");
        // Killed in the frame after the tap, before the coins are shown flying.
        player.Restart();
        player.WaitUntil("the map", IsOnMap);
        player.Wait(0.5f);
        EXPECT_EQ(CoinManager::GetCoins(), c.coins);
        EXPECT_EQ(Shows("Daily Reward Popup"), c.offersAgain);
        // The first case has 1 from its claim. The second has 1 while day 1 is only on offer: its
        // balance is still the 700 of day 7.
        EXPECT_EQ(Store::GetInt("DailyRewardDay"), 1);
        player.Restart();
    }
}

TEST_F(Economy, TheDailyRewardKeepsItsSchedule) {
    struct Case {
        int storedDay;
        std::string lastClaim;
        /// What a claim pays; 0 if nothing is offered.
        int coins;
        // The stored day once the case is over: unchanged if nothing was offered, one higher after
        // a claim, and 0 after day 7.
        int dayAfterwards;
    };
    BootToMap(player);
    // The cases fit a wait of 24 hours for each stored day. Day 3 needs 72 hours, so 60 offers
    // nothing and 74 pays day 4's 250; day 7 needs 168, so 100 is too few and 170 starts over at
    // day 1. A stored day past 7 or below 0 also leads to day 1, and an unreadable time holds
    // nothing back: day 2 goes straight on to day 3's 200.
    const std::vector<Case> cases{{3, HoursAgo(60), 0, 3},  {3, HoursAgo(74), 250, 4},  {6, HoursAgo(146), 700, 0},
                                  {7, HoursAgo(100), 0, 7}, {7, HoursAgo(170), 100, 1}, {8, HoursAgo(194), 100, 1},
                                  {2, "no date", 200, 3},   {-5, HoursAgo(2), 100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("day {}, {}", c.storedDay, c.lastClaim));
        // The store carries over from case to case, so the balance starts from 0 to show this
        // claim alone.
        Store::SetInt("Coins", 0);
        Store::SetInt("DailyRewardDay", c.storedDay);
        Store::SetString("LastRewardClaim", c.lastClaim);
        ReloadMap();
        // Asserted, since the tap below needs the popup to be there.
        ASSERT_EQ(Shows("Daily Reward Popup"), c.coins > 0);
        if (c.coins > 0) player.Tap("Claim Daily Reward");
        player.Wait(3);
        EXPECT_EQ(CoinManager::GetCoins(), c.coins);
        EXPECT_EQ(Store::GetInt("DailyRewardDay"), c.dayAfterwards);
    }
}

TEST_F(Economy, AClaimTimeYetToComeCountsAsNowInOneLine) {
    // A clock that once ran a year ahead left its time behind.
    std::vector<std::string> lines;
    Log::Listen([&](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Warning) lines.emplace_back(line);
    });
    BootToMap(player);
    // Day 0 has no wait to serve, so its reward is offered even when the claim counts as made now;
    // day 3 has its full 72 hours ahead.
    for (const int day : {0, 3}) {
        SCOPED_TRACE(fmt::format("day {}", day));
        lines.clear();
        Store::SetInt("DailyRewardDay", day);
        const std::string ahead = HoursAgo(-24 * 365);
        Store::SetString("LastRewardClaim", ahead);
        ReloadMap();
        // Day 1 comes at once, and day 4 three days from now rather than a year and three days.
        EXPECT_EQ(Shows("Daily Reward Popup"), day == 0);
        const auto kept = platform::ParseDateTime(Store::GetString("LastRewardClaim"));
        ASSERT_TRUE(kept);
        // The time ahead has been replaced in the store by the present one, give or take the
        // minute allowed for loading the map.
        EXPECT_LE(*kept, platform::Current().clock->Now());
        EXPECT_GE(*kept, platform::Current().clock->Now() - std::chrono::minutes(1));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], testing::HasSubstr(ahead));
        // The list is not cleared before this second load. The corrected time is now in the store,
        // so the count must stay at 1.
        ReloadMap();
        EXPECT_EQ(lines.size(), 1u) << "told again: " << lines.back();
    }
    Log::Listen({});
}

TEST_F(Economy, FreeCoinsComeOnlyForAnAdWatchedToItsEnd) {
    BootToMap(player);
    player.Tap("Plus Button");
    player.Tap("Free Coins");
    player.Tap("Prompt Yes");
    // Closed before its end, the ad pays nothing even 6 seconds later, and the prompt stays open
    // for WatchAd to answer.
    player.Tap("Close ad");
    player.Wait(6);
    EXPECT_EQ(CoinManager::GetCoins(), 0);
    ASSERT_TRUE(IsPromptOpen());

    WatchAd(player);
    EXPECT_EQ(CoinManager::GetCoins(), 500);
    EXPECT_EQ(MapCoins(), "0");
    player.Wait(2.1f);
    EXPECT_EQ(MapCoins(), "500");
    EXPECT_FALSE(Shows("Coin Shop Popup"));
    // Each Yes reports an ad showing; only the one watched to its end, an ad shown.
    EXPECT_EQ(TimesSent("Rewarded_Showing"), 2);
    EXPECT_EQ(TimesSent("Rewarded_Shown"), 1);
}

TEST_F(Economy, ALookIsBoughtOnceAndStillOwnedAfterARestart) {
    BootToMap(player);
    // One coin short of the price of 120, so Buy opens the coin shop, which is then closed, and
    // the look stays unbought.
    Store::SetInt("Coins", 119);
    for (const char* button : {"Shop Button", "Gel1", "Buy Button", "Close Coin Shop"}) player.Tap(button);
    EXPECT_EQ(TextOf("Buy Button"), "BUY : 120 COINS");
    EXPECT_EQ(Store::GetInt("gel"), 0);

    Store::SetInt("Coins", 150);
    player.Tap("Buy Button");
    EXPECT_EQ(MapCoins(), "30");
    EXPECT_EQ(Store::GetInt("gel"), 1);

    player.Restart();
    BootToMap(player);
    // Going back to Gel0 makes the later press on Gel1 a real change of look. That press must
    // choose it without charging again, so the balance stays at the 150 - 120 = 30 left by the
    // purchase.
    for (const char* button : {"Shop Button", "Gel0", "Buy Button"}) player.Tap(button);
    EXPECT_EQ(Store::GetInt("gel"), 0);
    for (const char* button : {"Shop Button", "Gel1"}) player.Tap(button);
    EXPECT_EQ(TextOf("Buy Button"), "OWNED");
    player.Tap("Buy Button");
    EXPECT_EQ(Store::GetInt("gel"), 1);
    EXPECT_EQ(CoinManager::GetCoins(), 30);
}

// What was bought and chosen before a restart stands on the pedestal when its page opens, under the card with the
// tick; a page with nothing chosen shows its first look.
TEST_F(Economy, ThePedestalShowsTheChosenLookOfEachPageAfterARestart) {
    struct Choice {
        int look;
        /// The stored keys of a look bought and chosen.
        std::string owned, chosen;
    };
    const std::map<std::string, Choice> choices{{"Gel", {1, "Gel1", "gel"}},
                                                {"Tissue", {3, "Tissue3", "tissue"}},
                                                {"Tray", {2, "Tray2", "tray"}},
                                                {"Tweezer", {0, "Tweezer0", "tweezer"}},
                                                {"PimpleTool", {0, "", ""}}};
    for (const auto& [category, choice] : choices) {
        // Empty keys stand for a page with nothing chosen: its expected look is then 0, and no
        // tick is asked for below.
        if (choice.owned.empty()) continue;
        Store::SetInt(choice.owned, 1);
        Store::SetInt(choice.chosen, choice.look);
    }
    player.Restart();
    BootToMap(player);
    player.Tap("Shop Button");
    const InventoryManager& shop = *FindComponent<InventoryManager>();
    for (const InventoryAsset& page : shop.inventoryAssets) {
        const std::string category = Inventory::CategoryName(page.inventoryItems);
        SCOPED_TRACE(category);
        // The first page is open already; the others open at their tabs.
        if (&page != &shop.inventoryAssets.front()) player.Tap(category + " Tab");
        const ItemsData& look = *page.assetBuyButton.at(choices.at(category).look);
        EXPECT_EQ(shop.Icon->sprite.Name(), look.icon.Name());
        EXPECT_TRUE(shop.Icon->gameObject().IsActive());
        EXPECT_TRUE(look.inUseMark->IsActive() || choices.at(category).owned.empty());
    }
}

TEST_F(Economy, ARewardedLookTakesOneAd) {
    BootToMap(player);
    for (const char* button : {"Shop Button", "Tweezer Tab", "Tweezer2", "Buy Button", "Prompt No"}) player.Tap(button);
    EXPECT_EQ(TextOf("Buy Button"), "BUY");
    // Declining the ad must leave no key at all, not merely a 0.
    EXPECT_FALSE(Store::Has("Tweezer2"));

    player.Tap("Buy Button");
    WatchAd(player);
    EXPECT_EQ(Store::GetInt("Tweezer2"), 1);
    EXPECT_EQ(Store::GetInt("tweezer"), 2);
    for (const char* button : {"Shop Button", "Buy Button"}) player.Tap(button);
    EXPECT_FALSE(IsPromptOpen());
}

TEST_F(Economy, TheBuyButtonNeverBuysALookOfAnotherPageOrAPimpleTool) {
    BootToMap(player);
    // Enough for a look at 120, so a purchase made by mistake would show in the balance.
    Store::SetInt("Coins", 1000);
    for (const char* button : {"Shop Button", "Gel1", "Tray Tab", "Tray3", "Gel Tab"}) player.Tap(button);
    EXPECT_FALSE(Shows("Buy Button"));
    for (const char* button : {"PimpleTool Tab", "PimpleTool1"}) player.Tap(button);
    // Aimed at the button's place on the screen, not at its name, so the press is made whether or
    // not the button shows.
    player.TapAt(ScreenPointOf(*FindObject("Buy Button")));
    EXPECT_EQ(CoinManager::GetCoins(), 1000);
}

TEST_F(Economy, AnItemLockTakesItsPriceOrOpensTheCoinShop) {
    BootToMap(player);
    const auto addLock = [](EconomyType kind) -> GameObject& {
        GameObject& item = content::kit::AddOverlay("Items").AddChild("Item").SetRectSize({150, 150});
        auto& lock = content::kit::AddItemLock(item);
        lock.economyType = kind;
        lock.prefName = "Portion1Item2";
        // Switched on last, once the kind and the key are set. Every lock made here shares one
        // key.
        return lock.gameObject().SetActive(true);
    };
    GameObject &rewarded = addLock(EconomyType::Reward), &priced = addLock(EconomyType::Coins);
    Store::SetInt("Coins", 159);
    player.Tap(priced);
    player.Tap("Close Coin Shop");
    // The Reward lock goes without being tapped, yet the priced one with the same key still asks
    // for its coins. At 159 it is one short of 160, so the tap opens the coin shop and takes
    // nothing.
    EXPECT_FALSE(rewarded.IsActive());
    EXPECT_EQ(CoinManager::GetCoins(), 159);

    // Exactly the price is enough.
    Store::SetInt("Coins", 160);
    player.Tap(priced);
    EXPECT_FALSE(priced.IsActive());
    EXPECT_FALSE(Shows("Coin Shop Popup"));
    EXPECT_EQ(MapCoins(), "0");

    // A new lock with the key already paid for opens by itself within a frame, without a tap or a
    // second charge.
    GameObject& again = addLock(EconomyType::Coins);
    player.Frame();
    EXPECT_FALSE(again.IsActive());
}

}  // namespace
