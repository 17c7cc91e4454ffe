#include "frame/played_game.h"
#include "gameplay/decoration/drag.h"
#include "gameplay/game_manager.h"
#include "gameplay/tattoo/colouring.h"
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
    static const sprites& Table() { return GameManager::instance->faceCategory.sprites->GameSpriteData; }

    /// Whether the item is worn at its place in its own design, and fully seen.
    void ExpectWorn(const GameObject& worn, const Sprite& design, Vec3 place, const std::string& what) {
        player.Shot(what);
        const SpriteRenderer& renderer = *worn.Get<SpriteRenderer>();
        EXPECT_TRUE(worn.IsActive()) << what;
        EXPECT_EQ(renderer.sprite.Name(), design.Name()) << what;
        EXPECT_EQ(renderer.color.a, 1) << what;
        EXPECT_LT(Distance(worn.Position(), place), 0.01f) << what;
    }

    /// Paint that shows: the painted copy has opaque texels.
    static int PaintedTexels(const TestingColor& painter) {
        const Texture& painted = *painter.maskedSprite();
        int count = 0;
        for (int x = 0; x < painted.Width(); x += 2) {
            for (int y = 0; y < painted.Height(); y += 2) count += painted.GetPixel(x, y).a > 0.5f;
        }
        return count;
    }

    void ExpectTattooDone(const GameObject& tattoo, const GameObject& fill, const Sprite& design,
                          const std::string& what) {
        player.Wait(0.5f);
        player.Shot(what);
        EXPECT_EQ(fill.Get<SpriteRenderer>()->color.a, 1) << what;
        EXPECT_EQ(fill.Child(0).Get<SpriteMask>()->sprite.Name(), design.Name()) << what;
        EXPECT_EQ(tattoo.Get<SpriteRenderer>()->color.a, 0) << what;
        EXPECT_GT(PaintedTexels(*fill.Get<TestingColor>()), 50) << what;
    }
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

TEST_F(Decoration, EveryEarringHangsFromItsHoleInTurn) {
    BootToMap(player);
    Open(kEar);
    PierceHoles(player);
    const EarCategory& ear = GameManager::instance->earCategory;
    for (int earring = 0; earring < std::ssize(Table().EarRingSprites); ++earring) {
        PlaceJewel(player, Jewel::Earring, earring);
        const int hole = ear.earHoleDone.at(earring % 5);
        ExpectWorn(ear.EarRingsImages.at(hole)->gameObject(), Table().EarRingSprites.at(earring),
                   ear.EarHolesColliders.at(hole)->Position(), fmt::format("earring {}", earring));
        EXPECT_TRUE(Ui().EarTask[0]);
    }
}

// The level ends as soon as both of its flags are up, so the lists take two visits, the second without the other task.
TEST_F(Decoration, EveryNosePinGoesToTheNextHoleAndEveryBindiToTheForehead) {
    const auto pin = [&](int item) {
        PlaceJewel(player, Jewel::NosePin, item);
        const FaceCategory& face = GameManager::instance->faceCategory;
        const Handle<GameObject> worn = std::array{face.CenterNosePin, face.LeftNosePin, face.RightNosePin}[item % 3];
        ExpectWorn(*worn, Table().nosePinImages.at(item), Ui().NoseHolesCollides.at(item % 3)->Position(),
                   fmt::format("nose pin {}", item));
        EXPECT_EQ(Ui().FaceTask[1], item % 3 == 2) << item;
    };
    BootToMap(player);
    Open(kFace);
    PierceHoles(player);
    pin(0);
    pin(1);
    const Handle<GameObject> face = GameManager::instance->faceCategory.FaceImage;
    for (int bindi = 0; bindi < std::ssize(Table().bindiImages); ++bindi) {
        PlaceJewel(player, Jewel::Bindi, bindi);
        ExpectWorn(face->Child(1), Table().bindiImages.at(bindi), face->Child(1).Position(),
                   fmt::format("bindi {}", bindi));
    }
    pin(2);
    player.WaitFor("Camera Button");

    Open(kFace);
    PierceHoles(player);
    for (int item = 3; item < std::ssize(Table().nosePinImages); ++item) pin(item);
}

TEST_F(Decoration, EveryEarAndNeckTattooIsSizedPaintedAndTurned) {
    BootToMap(player);
    Open(kEar);
    PierceHoles(player);
    const EarCategory& ear = GameManager::instance->earCategory;
    for (int design = 0; design < std::ssize(Table().Earinnertatos); ++design) {
        PutOnTattoo(player, TattooPlace::Ear, design);
        ExpectTattooDone(*ear.earTatooObject, ear.earTatooObject->Child(0), Table().Earinnertatos.at(design),
                         fmt::format("ear tattoo {}", design));
        EXPECT_TRUE(Ui().EarTask[1]);
    }
    for (int design = 0; design < std::ssize(Table().LegInnertatos); ++design) {
        PutOnTattoo(player, TattooPlace::Neck, design);
        ExpectTattooDone(*ear.neckTatooObject, ear.neckTatooObject->Child(1), Table().LegInnertatos.at(design),
                         fmt::format("neck tattoo {}", design));
        EXPECT_TRUE(Ui().EarTask[2]);
    }
}

TEST_F(Decoration, TheCleanLegTakesEveryAnkletAndEveryTattoo) {
    const auto anklet = [&](int item) {
        PlaceJewel(player, Jewel::Anklet, item);
        const Handle<GameObject> leg = GameManager::instance->legCategorys.LegImage;
        const Vec3 place = leg->Child(2).Child(item == 0 ? 0 : 1).Position();
        ExpectWorn(leg->Child(1), Table().payalsLegImages.at(item), place, fmt::format("anklet {}", item));
    };
    BootToMap(player);
    Open(kLeg);
    CleanLeg(player);
    const Handle<GameObject> tattoo = GameManager::instance->legCategorys.LegTatooObject;
    for (int design = 0; design < std::ssize(Table().LegInnertatos); ++design) {
        PutOnTattoo(player, TattooPlace::Leg, design);
        ExpectTattooDone(*tattoo, tattoo->Child(0).Child(0), Table().LegInnertatos.at(design),
                         fmt::format("leg tattoo {}", design));
    }
    anklet(0);
    player.WaitFor("Camera Button");

    Open(kLeg);
    CleanLeg(player);
    for (int item = 1; item < std::ssize(Table().payalsLegImages); ++item) anklet(item);
}

}  // namespace
