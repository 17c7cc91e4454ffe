/*
 * Follows a level from its last module through the photo and the claim, or out through Home, and
 * checks the purse, the stored level and the events. Pending coins build up in CurrentCoins while
 * the modules play; a claim moves them into the total that GetCoins returns, and Home without a
 * claim drops them. Open starts a level by its number and Visit starts one made up of the given
 * steps.
 */
#include "earcare/salon.h"
#include "frame/levels/level_data.h"

namespace {

using namespace playtest;

TEST_F(Salon, ClaimPaysWhatTheEarringsEarnedAndTheLastSlotLeadsToTheFirst) {
    Open(25);
    PlayModules();
    PhotoAndClaim(player);
    EXPECT_EQ(TrelvicNew::UiManager::Instance->coinText->text, "80");
    // The next level uses the same scene, so the level number is what tells that it has begun.
    player.WaitUntil("the next level", [] { return LevelData::CurrentLevelNumber == 0; });
    player.WaitForScene(SceneNames::kEarCare);
    EXPECT_EQ(CoinManager::GetCoins(), 80);
    EXPECT_EQ(CoinManager::CurrentCoins, 0);
    // The two stored numbers part here: this one wraps from 25 to 0, while the other holds 25.
    EXPECT_EQ(Store::GetInt(LevelData::TrelvicLevelPrefName), 0);
    EXPECT_EQ(Store::GetInt(LevelData::LevelPrefName), 25);
    EXPECT_EQ(TimesSent("L_25_Claim_Pressed"), 1);
}

TEST_F(Salon, ClaimTwiceUnderTheRemoteListPaysTwiceEightyAndTheFlagLeadsToTheMap) {
    Flag("levelChangesCheck");
    Flag("nextLevelLoading");
    Open(2);
    PlayModules();
    EXPECT_EQ(CoinManager::CurrentCoins, 80);
    PhotoAndClaim(player, true);
    player.WaitUntil("the map", IsOnMap);
    EXPECT_EQ(MapCoins(), "160");
    EXPECT_EQ(CoinManager::CurrentCoins, 0);
    EXPECT_EQ(TimesSent("L_2_Claim_2x_Pressed"), 1);
    // The doubled claim has an event of its own and must not count as a plain one as well.
    EXPECT_EQ(TimesSent("L_2_Claim_Pressed"), 0);
}

TEST_F(Salon, HomeEmptiesThePurseUnpaidAndTellsHowFarThePlayerGot) {
    Open(1);
    PlayUntil([] { return CoinManager::CurrentCoins > 0 && CanGoHome(); });
    // Both are read before Home is tapped, because leaving empties the purse and the event must
    // carry the activity reached at that moment.
    const int pending = CoinManager::CurrentCoins, reached = Counter();
    ASSERT_GT(pending, 0);
    player.Tap("Home Button");
    const double pressed = Time::Now();
    player.WaitUntil("the map", IsOnMap);
    EXPECT_NEAR(Time::Now() - pressed, 3, 0.2);
    EXPECT_EQ(CoinManager::GetCoins(), 0);
    EXPECT_EQ(CoinManager::CurrentCoins, 0);
    EXPECT_EQ(TimesSent(fmt::format("L_1_Activity_{}_Home_Pressed", reached)), 1);

    // Played again, the level pays what it earns that time, and nothing of the visit left half way.
    Open(1);
    PlayModules();
    PhotoAndClaim(player);
    player.WaitForScene(SceneNames::kEarCare);
    // Coins kept from the abandoned visit would push this above 80.
    EXPECT_EQ(CoinManager::GetCoins(), 80);
}

// The salon reports a claim when its coins land. A Home that cuts their flight short, at any moment of it, reports the
// claim at the press, once, and then its own.
TEST_F(Salon, AClaimIsReportedOnceBeforeAHomeThatCutsItsCoinFlightShort) {
    // Gives the position of the first event with this ending, or the size of the list if there is
    // none.
    const auto sent = [&](std::string_view ending) {
        return std::ranges::find_if(player.events, [&](const std::string& name) { return name.ends_with(ending); }) -
               player.events.begin();
    };
    for (const float afterClaim : {0.0f, 0.1f, 1.0f, 1.9f}) {
        SCOPED_TRACE(fmt::format("Home {} s after Claim", afterClaim));
        player.events.clear();
        Visit({"", TrelvicNew::EarTypes::GirlEar, {content::earcare::Tweezer(1)}});
        PlayModules();
        // The total carries over from one delay to the next, so each round is measured against its
        // own start.
        const int before = CoinManager::GetCoins(), pending = CoinManager::CurrentCoins;
        PhotoAndClaim(player);
        if (afterClaim > 0) player.Wait(afterClaim);
        ASSERT_TRUE(player.TryPress(FindObject("Home Button"), 0, false)) << "Home can be pressed";
        player.Release();
        EXPECT_EQ(TimesSent("_Claim_Pressed"), 1) << "at the press";
        player.WaitUntil("the map", IsOnMap, 12);
        EXPECT_EQ(CoinManager::GetCoins(), before + pending) << "the claim pays";
        EXPECT_EQ(TimesSent("_Claim_Pressed"), 1);
        EXPECT_EQ(TimesSent("_Home_Pressed"), 1);
        EXPECT_LT(sent("_Claim_Pressed"), sent("_Home_Pressed")) << "the claim's report comes before Home's";
    }
}

TEST_F(Salon, OneLevelEndTakesOnePhotoWhileTheEarIsStillThere) {
    Visit({"", TrelvicNew::EarTypes::GirlEar, {content::earcare::Tweezer(1)}});
    PlayModules();
    player.Tap("Camera Button");
    player.TapAt(player.Finger());
    player.WaitFor("Claim Button");
    const TexturePtr after = ScreenShotManagerNew::instance->screenShotTextureAfter;
    player.TapAt(player.Finger());
    player.Wait(1.5f);
    // The handles are compared, so a new texture from one of the extra taps would show even if the
    // picture looked alike.
    EXPECT_EQ(ScreenShotManagerNew::instance->screenShotTextureAfter, after);
    EXPECT_GT(after->GetPixel(360, 640).a, 0.9);
    // The client is gone by now, yet the photo is opaque at this pixel, so it was taken before she
    // went.
    EXPECT_FALSE(FindObject("Client"));
}

}  // namespace
