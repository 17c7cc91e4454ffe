#include "frame/played_game.h"
#include "gameplay/decoration/drag.h"
#include "gameplay/game_manager.h"
#include "gameplay/ui_manager.h"
#include "playtest/plays.h"
#include "playtest/plays/gameplay.h"

namespace {

using namespace playtest;
using namespace gameplay;

class Decoration : public PlayedGame {
protected:
    /// Straight into the scene, as the scene before it would leave it.
    void Open(gameplay::SetUp setUp) {
        NewLevelSelection::SelectedLevel = setUp;
        const int load = Scenes::LoadCount();
        Scenes::Load(SceneNames::kDecoration);
        player.WaitUntil("the scene", [load] { return Scenes::LoadCount() != load && GameManager::instance; });
        player.Wait(1);
    }

    static UiManager& Ui() { return *UiManager::instance; }

    /// The neck tattoo, from its pick to the palette.
    void PaintNeckTattoo() {
        PickItem(player, Ui().EarCategoryButtons.at(2), Ui().NeckTatoSelectionPanel, 4);
        player.Tap("Tattoo Done");
        player.WaitUntil("the palette", [] { return Shown("Palette"); });
        player.Tap(FindObject("Palette")->Child(1));
    }

    static bool Shown(std::string_view name) { return static_cast<bool>(FindObject(name)); }
};

TEST_F(Decoration, TheSprayMachineThatAnAdUnlocksStaysUnlockedAfterARestart) {
    BootToMap(player);
    Open(kEar);
    PierceHoles(player);
    PaintNeckTattoo();
    player.Tap("Spray Machine Button");
    ASSERT_TRUE(IsPromptOpen());
    EXPECT_FALSE(Shown("Spray Machine"));
    WatchAd(player);
    EXPECT_EQ(Store::GetString("sprayMachine"), "1");
    EXPECT_TRUE(Shown("Spray Machine"));
    EXPECT_FALSE(Shown("Spray"));

    player.Restart();
    BootToMap(player);
    Open(kEar);
    PierceHoles(player);
    PaintNeckTattoo();
    EXPECT_FALSE(FindObject("Spray Machine Button")->Child(0).IsActiveSelf());
    player.Tap("Spray Machine Button");
    EXPECT_FALSE(IsPromptOpen());
    EXPECT_TRUE(Shown("Spray Machine"));
    EXPECT_EQ(TimesSent("Rewarded_Shown"), 1);
}

TEST_F(Decoration, HomeWithAMachineParkedLeavesTheNextVisitPlayableToTheClaim) {
    BootToMap(player);
    for (const gameplay::SetUp setUp : {kFace, kEar}) {
        ReloadMap();
        Open(setUp);
        ParkMachine(player);
        ASSERT_TRUE(Drag::machineCheck) << setUp;
        GoHome(player);

        Open(setUp);
        EXPECT_FALSE(Drag::machineCheck || Drag::isDragging || Drag::collisionObject) << setUp;
        PlayToClaim(player);
        EXPECT_EQ(Store::GetInt("Coins"), setUp == kFace ? 100 : 0) << setUp;
        Store::SetInt("Coins", 0);
    }
}

TEST_F(Decoration, APinchSizesTheTattooWithinItsLimitsAndPutsItsHintAway) {
    BootToMap(player);
    Open(kEar);
    PierceHoles(player);
    PickItem(player, Ui().EarCategoryButtons.at(0), Ui().EarTatoSelectionPanel, 0);
    const Handle<GameObject> tattoo = Ui().EarTatoObject;
    player.WaitUntil("the tattoo", [&] { return tattoo->IsActive() && !Tween::IsTweening(Camera::Main()); });
    player.Wait(1);
    ASSERT_TRUE(tattoo->Child(1).IsActive());
    const float before = tattoo->LocalScale().x;
    const Vec2 centre = OnScreen(tattoo->Position().xy());

    player.Pinch(centre, 40, 300, 1.5f);
    const float opened = tattoo->LocalScale().x;
    EXPECT_GT(opened, before);
    EXPECT_LE(opened, 0.7f + 2.0f / player.options.fps + 0.01f);
    EXPECT_EQ(tattoo->LocalScale().z, 0);
    EXPECT_FALSE(tattoo->Child(1).IsActive());

    // Both fingers start on it, as they would.
    player.Pinch(centre, 180, 30, 1.5f);
    EXPECT_LT(tattoo->LocalScale().x, opened);
    EXPECT_GE(tattoo->LocalScale().x, 0.5f - 2.0f / player.options.fps - 0.01f);
}

}  // namespace
