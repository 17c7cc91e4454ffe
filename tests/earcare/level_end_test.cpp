#include "earcare/salon.h"
#include "frame/levels/level_data.h"

namespace {

using namespace playtest;

TEST_F(Salon, ClaimPaysWhatTheEarringsEarnedAndTheLastSlotLeadsToTheFirst) {
    Open(25);
    PlayModules();
    PhotoAndClaim(player);
    EXPECT_EQ(TrelvicNew::UiManager::Instance->coinText->text, "80");
    player.WaitUntil("the next level", [] { return LevelData::CurrentLevelNumber == 0; });
    player.WaitForScene(SceneNames::kEarCare);
    EXPECT_EQ(CoinManager::GetCoins(), 80);
    EXPECT_EQ(CoinManager::CurrentCoins, 0);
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
    EXPECT_EQ(TimesSent("L_2_Claim_Pressed"), 0);
}

TEST_F(Salon, HomeEmptiesThePurseUnpaidAndTellsHowFarThePlayerGot) {
    Open(1);
    PlayUntil([] { return CoinManager::CurrentCoins > 0 && CanGoHome(); });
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
    EXPECT_EQ(CoinManager::GetCoins(), 80);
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
    EXPECT_EQ(ScreenShotManagerNew::instance->screenShotTextureAfter, after);
    EXPECT_GT(after->GetPixel(360, 640).a, 0.9);
    EXPECT_FALSE(FindObject("Client"));
}

}  // namespace
