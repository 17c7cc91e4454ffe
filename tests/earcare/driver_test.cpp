/*
 * Plays whole salon visits and checks what happens between and after their modules: the level
 * picked, the events sent and the coins left pending. Each test puts its stored values, flags or
 * coins in place first, then starts a level through Visit or a scene load. PlayModules or
 * PlayUntil carries it on, and the results are read from the shared manager instances and from the
 * player's recorded events.
 */
#include "earcare/salon.h"
#include "earcare/tools/cotton_stick.h"

namespace {

using namespace playtest;
using namespace content::earcare;
using TrelvicNew::EarTypes;

TEST_F(Salon, AStoredLevelOutsideTheListPlaysTheFirstAndSaysSo) {
    std::vector<std::string> warnings;
    // The listener writes into a local vector, so an empty one replaces it once the scene is up.
    Log::Listen([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
    Store::SetInt(LevelData::TrelvicLevelPrefName, 42);
    Scenes::Load(SceneNames::kEarCare);
    player.WaitForScene(SceneNames::kEarCare);
    Log::Listen({});
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("42")));
    EXPECT_EQ(TrelvicNew::LevelManager::Instance->levelAsset->modulesParent->Child(0).name,
              SimpleLevels()[0].steps[0].name);
    PlayModules();
    // One completion for each step and one for the level itself: three steps would give four.
    EXPECT_EQ(TimesSent("_Completed"), std::ssize(SimpleLevels()[0].steps) + 1);
}

TEST_F(Salon, EachModuleHandsBackOnceAndACheckpointAtTheEndLeadsToThePhoto) {
    Visit({"", EarTypes::JokerEar, {Checkpoint(Tweezer(1)), Tissue(), Checkpoint(Trimmer())}});
    // The list expected below begins with the first completion, so whatever the visit has sent up
    // to here is dropped.
    player.events.clear();
    player.interruption = [] { return TrelvicNew::UiManager::Instance->nextButtonForActivities->IsActive(); };
    for (int checkpoint = 0; checkpoint < 2; ++checkpoint) {
        try {
            PlayModules();
        } catch (const Interrupted&) {
        }
        player.Tap("Next Button");
        // A second tap on the same spot must not hand the module back again; the exact event list
        // below would show a repeated completion.
        player.TapAt(player.Finger());
        player.interruption = [] { return TrelvicNew::UiManager::Instance->nextButtonForActivities->IsActive(); };
    }
    player.interruption = nullptr;
    player.WaitFor("Camera Button");
    EXPECT_THAT(
        player.events,
        testing::ElementsAre(testing::EndsWith("L_1_Activity_0_Completed"), testing::EndsWith("Activity_1_Started"),
                             testing::EndsWith("Activity_1_Completed"), testing::EndsWith("Activity_2_Started"),
                             testing::EndsWith("Activity_2_Completed"), testing::EndsWith("L_1_Completed")));
}

TEST_F(Salon, UnderTheRemoteListALevelEndsWithEightyCoinsPendingWhateverWasPendingBefore) {
    struct Case {
        bool remote;
        int pendingBefore, pendingAtTheEnd;
    };
    // The last case tells replacing from adding: 30 pending ends as 80, not 110, while the simple
    // list leaves 30 as it was.
    for (const Case& c : {Case{false, 0, 0}, {false, 30, 30}, {true, 0, 80}, {true, 30, 80}}) {
        SCOPED_TRACE(testing::Message() << (c.remote ? "remote " : "simple ") << c.pendingBefore);
        Flag("levelChangesCheck", c.remote);
        CoinManager::CurrentCoins = c.pendingBefore;
        Visit({"", EarTypes::GirlEar, {Tweezer(1)}});
        PlayModules();
        player.WaitFor("Camera Button");
        EXPECT_EQ(CoinManager::CurrentCoins, c.pendingAtTheEnd);
        EXPECT_EQ(TrelvicNew::UiManager::Instance->levelFinishCoinText->text, std::to_string(c.pendingAtTheEnd));
    }
}

TEST_F(Salon, APimpleThatATugFindsNoRecordForIsLeftAlone) {
    // The tweezers move the pimples with their own numbers, and the third thing has no pimple.
    Visit({"", EarTypes::VampireEar, {Tweezer(3), PimplePinch(1)}});
    PlayModules();
    EXPECT_TRUE(FindObject("Camera Button"));
}

TEST_F(Salon, TouchesAfterTheLastCottonStickChangeNothing) {
    // The checkpoint holds the finished module until Next is tapped, which leaves time for the
    // stray touches.
    Visit({"", EarTypes::ElifEar, {Checkpoint(CottonStick(2))}});
    PlayUntil([] { return TrelvicNew::UiManager::Instance->nextButtonForActivities->IsActive(); });
    const auto stick = FindComponent<TrelvicNew::CottonStickController>();
    for (const Vec2 at : {Px(545, 968), Px(360, 640), Px(500, 1090)}) {
        player.PressAt(OnScreen(at));
        player.Wait(1);
        player.Release();
    }
    player.Wait(1);
    EXPECT_FALSE(stick->indication->IsActive());
    EXPECT_FALSE(stick->handIndication->IsActive());
    // Both sticks are already counted, so a touch that still worked would move this past 2.
    EXPECT_EQ(stick->counterForCottonStickActivity, 2);
    player.Tap("Next Button");
    player.WaitFor("Camera Button");
}

}  // namespace
