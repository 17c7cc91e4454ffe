/*
 * Plays out the end of a level through the player's finger: photo, claim or doubled claim, coin
 * flight, and the load of what comes next. The fixture registers its own scene, whose builder
 * makes an already finished level on each load, so a test only sets a slot, enters, taps and
 * waits. Coins, the open slot and sent events are then read from the game's own store and records.
 */
#include "content/kit/kit.h"
#include "frame/played_game.h"
#include "services/remoteconfig/remote_config.h"

namespace {

using namespace playtest;
namespace kit = content::kit;

/// A level that is finished from the start, worth 80 coins.
class LevelEnd : public PlayedGame {
protected:
    // The builder runs again for each load and refills both handles, so after Enter they point
    // into the scene that is running.
    LevelEnd() {
        Scenes::Register("Finished level", [this] {
            kit::AddMainCamera();
            screen = CreateObject("Screen").Add<LevelEndScreen>();
            kit::AddHud(*screen);
            kit::AddLevelEnd(*screen);
            subject = CreateObject("Subject").Add<SpriteRenderer>(Sprite("kit/ui/white").Scaled(30));
            screen->OfferCoins(80);
            screen->cameraButton->SetActive(true);
        });
        BootToMap(player);
    }

    // Slots count from 0, so slot 24 is level 25. The number is set before the load, and one frame
    // runs before the test taps.
    void Enter(int slot) {
        LevelData::CurrentLevelNumber = slot;
        Scenes::Load("Finished level");
        player.Frame();
    }
    // The second tap repeats the finger's position instead of looking the button up again, so it
    // lands there even if the button has gone.
    void TapTwice(const char* button) {
        player.Tap(button);
        player.TapAt(player.Finger());
    }

    Handle<LevelEndScreen> screen;
    Handle<SpriteRenderer> subject;
};

TEST_F(LevelEnd, TheClaimPaysOnceAndTheLastLevelLeadsToTheFirst) {
    Enter(24);
    TapTwice("Camera Button");
    TapTwice("Claim Button");
    EXPECT_EQ(screen->coinText->text, "80");
    // Times run from the claim: the panel still shows at 1.5 s, is gone at 2.5 s, and the next
    // level is there at about 5 s.
    const double claimed = Time::Now();
    player.Wait(1.5f);
    EXPECT_TRUE(Shows("Finish Panel")) << "the coins fly over an empty scene";
    player.Wait(1);
    EXPECT_FALSE(Shows("Finish Panel")) << "the loading screen comes alone";
    player.WaitForScene("TrelvicNew");
    EXPECT_NEAR(Time::Now() - claimed, 5, 0.2);
    EXPECT_EQ(CoinManager::GetCoins(), 80);
    EXPECT_EQ(CoinManager::CurrentCoins, 0);
    EXPECT_EQ(TimesSent("L_25_Claim_Pressed"), 1);
    // Slot 24 is the last, so the next number wraps to 0 instead of becoming 25.
    EXPECT_EQ(LevelData::CurrentLevelNumber, 0);
    EXPECT_EQ(Store::GetInt("GameLevels"), 25);
}

TEST_F(LevelEnd, OnlyTheNewestOpenSlotOpensOneMoreWhenItIsFinished) {
    struct Case {
        int slot, open, openAfter;
        const char* next;
    };
    // Slot 5 with 5 open is the newest, so 6 opens; slots 3 and 0 lie below the open one and leave
    // it at 24 and 5.
    const Case cases[] = {{3, 24, 24, "NoseCategory"}, {5, 5, 6, "TrelvicNew"}, {0, 5, 5, "TrelvicNew"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Enter(c.slot);
        // Written anew in each case, because finishing the case before may have raised it.
        Store::SetInt(LevelData::LevelPrefName, c.open);
        TapTwice("Camera Button");
        TapTwice("Claim Button");
        player.WaitForScene(c.next);
        EXPECT_EQ(LevelData::CurrentLevelNumber, c.slot + 1);
        EXPECT_EQ(Store::GetInt(LevelData::LevelPrefName), c.openAfter);
    }
}

TEST_F(LevelEnd, ClaimTwicePaysDoubleAfterAnAdAndTheRemoteFlagLeadsToTheMap) {
    Enter(3);
    RemoteConfig::Instance->rootObject = Root{.nextLevelLoading = true};
    // Declining the prompt must pay nothing and leave the 2x button usable, so it is pressed
    // again.
    for (const char* button : {"Camera Button", "Claim 2x Button", "Prompt No", "Claim 2x Button"}) player.Tap(button);
    EXPECT_EQ(CoinManager::GetCoins(), 0);
    WatchAd(player);
    EXPECT_TRUE(Shows("Finish Panel")) << "the coins fly over an empty scene";
    player.WaitUntil("the map", IsOnMap);
    // Twice the 80 coins on offer.
    EXPECT_EQ(MapCoins(), "160");
    EXPECT_EQ(TimesSent("L_4_Claim_Pressed"), 0);
}

TEST_F(LevelEnd, HomeWinsOverACoinFlightAndEndsLoopingSounds) {
    Enter(3);
    PhotoAndClaim(player);
    AudioManager::Play("Spray");
    TapTwice("Home Button");
    // Counted after both taps but before the map loads. One more load in ten seconds means that
    // neither the second tap nor the claim's own next level added another.
    const int load = Scenes::LoadCount();
    player.Wait(10);
    EXPECT_TRUE(IsOnMap());
    EXPECT_EQ(Scenes::LoadCount(), load + 1);
    EXPECT_EQ(CoinManager::GetCoins(), 80);
    EXPECT_THAT(Audio::Audible(), testing::ElementsAre("music/menu"));
}

TEST_F(LevelEnd, ThePhotosShowTheSubjectThenAndNowWithoutHints) {
    for (const bool twoPasses : {false, true}) {
        Enter(0);
        ScreenShotManagerNew& photos = *ScreenShotManagerNew::instance;
        photos.UseSimple = twoPasses;
        // An active hint stands in the scene so that it would spoil the photos if they did not
        // leave it out.
        kit::AddHoldHint(CreateObject("Hints"), "Hint", {-0.3, 0.4}).SetActive(true);
        player.Wait(1);
        subject->color = Color::Hex(0xFF0000);
        photos.TakeScreeShotBefore();
        subject->color = Color::Hex(0x00FF00, 0.5f);
        player.Tap("Camera Button");
        // The overlay covers the screen in half a second, the photo is taken under it, and it clears in another half.
        const double pressed = Time::Now();
        player.WaitFor("Finish Panel");
        EXPECT_NEAR(Time::Now() - pressed, 0.5, 0.05);
        player.WaitUntil("the overlay to clear", [this] { return !screen->blackScreen->gameObject().IsActive(); });
        EXPECT_NEAR(Time::Now() - pressed, 1, 0.05);

        // The point (360, 640) lies on the subject and (10, 10) beside it, where the photo has to
        // be transparent. The second photo keeps full green at half alpha, so transparency does
        // not darken the colour.
        const Texture& before = *photos.finishPanelImageBefore->sprite.GetTexture();
        const Color after = photos.finishPanelImageAfter->sprite.GetTexture()->GetPixel(360, 640);
        EXPECT_EQ(before.GetPixel(360, 640), Color::Hex(0xFF0000));
        EXPECT_EQ(before.GetPixel(10, 10).a, 0);
        EXPECT_NEAR(after.g, 1, 0.02);
        EXPECT_NEAR(after.a, 0.5, 0.02);
    }
}

}  // namespace
