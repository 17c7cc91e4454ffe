#include "engine/render/scene_painter.h"
#include "frame/played_game.h"
#include "gameplay/decoration/drag.h"
#include "gameplay/drag_drop_2d.h"
#include "gameplay/game_manager.h"
#include "gameplay/leg/leg_cleaning_manager.h"
#include "gameplay/tattoo/colouring.h"
#include "gameplay/ui_manager.h"
#include "playtest/plays.h"
#include "playtest/plays/gameplay.h"
#include "services/remoteconfig/remote_config.h"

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

// A button named with no number is a fault of the scene: its press is lost, with an error in the log, and play goes on.
TEST_F(Decoration, AnItemButtonNamedWithNoNumberDoesNothing) {
    BootToMap(player);
    Open(kFace);
    const Handle<GameObject> panel = Ui().bindiSelectionPanel;
    const Handle<GameObject> prop = GameManager::instance->faceCategory.FaceImage->Child(2);
    panel->Find("2")->name = "Two";
    const int errors = Log::ErrorCount();
    player.Tap(Ui().faceCategoryButtons.at(0));
    player.WaitUntil("the panel to open", [&] { return Shown(panel->name) && panel->LocalPosition().Length() < 1; });
    player.Tap(panel->Find("Two"));
    player.Wait(1);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    expectedErrors = 1;
    EXPECT_FALSE(prop->IsActive());
    EXPECT_EQ(Ui().currentActiveGameObject, panel);

    player.Tap(panel->Find("1"));
    player.WaitUntil("the bindi's prop", [&] { return prop->IsActive(); });
    EXPECT_EQ(prop->Get<SpriteRenderer>()->sprite.Name(), Table().bindiImages.at(1).Name());
}

// From the scene's start to the map: the leg reports its start and each of its six steps, the face only its end, the
// ear only its claim; each then opens the map on its own page.
TEST_F(Decoration, TheFaceShowsTheBeforePhotoTakenAsItsNoseTreatmentBeganAndNoOther) {
    BootToMap(player);
    OpenLevel(player, 5);
    const TexturePtr untreated = ScreenShotManagerNew::instance->screenShotTextureBefore;
    ASSERT_TRUE(untreated);
    PlayScene(player);
    ASSERT_EQ(Scenes::Current(), SceneNames::kDecoration);
    PierceHoles(player);
    for (int pin = 0; pin < 3; ++pin) PlaceJewel(player, Jewel::NosePin, pin);
    PlaceJewel(player, Jewel::Bindi, 0);
    player.Tap("Camera Button");
    player.WaitFor("Finish Panel");
    EXPECT_EQ(ScreenShotManagerNew::instance->finishPanelImageBefore->sprite.GetTexture(), untreated);
    GoHome(player);

    // A nose treatment left half way hands on nothing, and the face opened straight takes its own.
    OpenLevel(player, 5);
    const TexturePtr abandoned = ScreenShotManagerNew::instance->screenShotTextureBefore;
    GoHome(player);
    Open(kFace);
    EXPECT_TRUE(ScreenShotManagerNew::instance->screenShotTextureBefore);
    EXPECT_NE(ScreenShotManagerNew::instance->screenShotTextureBefore, abandoned);
}

TEST_F(Decoration, TheLegsPhotosAreFilledToTheirEdgesAndItsWaxGoesOnOverTheMud) {
    BootToMap(player);
    Open(kLeg);
    const LegCleaningManager& leg = *LegCleaningManager::instance;
    EXPECT_TRUE(IsDrawnOver(*leg.hairLayerImage, *leg.mudLayer));

    // A print shows the whole width of a photo and the middle of its height, which is as tall as 300 of 236 across.
    const Texture& photo = *ScreenShotManagerNew::instance->screenShotTextureBefore;
    const int shown = photo.Width() * 300 / 236, top = (photo.Height() - shown) / 2;
    int bare = 0;
    for (int y = top; y < top + shown; y += 4) {
        for (int x = 0; x < photo.Width(); x += 4) bare += photo.GetPixel(x, y).a < 0.99f;
    }
    EXPECT_EQ(bare, 0) << "texels of the print with nothing of the scene on them";
}

TEST_F(Decoration, EachSetUpReportsItsOwnStepsAndOpensTheMapOnItsPage) {
    struct Case {
        gameplay::SetUp setUp;
        std::function<void()> play;
        std::vector<std::string> events;
        int page;
    };
    std::vector<std::string> legSteps{"Started", "Activity_0_Completed", "Activity_1_Started", "Activity_1_Started"};
    for (int step = 1; step < 6; ++step) {
        legSteps.push_back(fmt::format("Activity_{}_Completed", step));
        legSteps.push_back(fmt::format("Activity_{}_Started", step + 1));
    }
    for (const char* last : {"Activity_6_Completed", "Completed", "Claim_Pressed"}) legSteps.emplace_back(last);
    const Case cases[] = {
        {kEar,
         [&] {
             PierceHoles(player);
             PlaceJewel(player, Jewel::Earring, 0);
             PutOnTattoo(player, TattooPlace::Ear, 0);
             PutOnTattoo(player, TattooPlace::Neck, 0);
             PressNext(player, "Ear Done Button");
         },
         {"Claim_Pressed"},
         1},
        {kFace,
         [&] {
             PierceHoles(player);
             for (int pin = 0; pin < 3; ++pin) PlaceJewel(player, Jewel::NosePin, pin);
             PlaceJewel(player, Jewel::Bindi, 0);
             PhotoAndClaim(player);
         },
         {"Activity_0_Completed", "Completed", "Claim_Pressed"},
         2},
        {kLeg,
         [&] {
             CleanLeg(player);
             PlaceJewel(player, Jewel::Anklet, 0);
             PutOnTattoo(player, TattooPlace::Leg, 0);
             PhotoAndClaim(player);
         },
         legSteps, 3},
    };
    BootToMap(player);
    for (const Case& c : cases) {
        LevelSelection::startingPage = 0;
        const std::size_t before = player.events.size();
        Open(c.setUp);
        RemoteConfig::Instance->rootObject = Root{.nextLevelLoading = true};
        c.play();
        player.WaitUntil("the map", IsOnMap);
        std::vector<std::string> sent;
        for (std::size_t event = before; event < player.events.size(); ++event) {
            const std::string& name = player.events[event];
            sent.push_back(name.substr(name.find("L_1_") + 4));
        }
        EXPECT_EQ(sent, c.events) << c.setUp;
        EXPECT_EQ(LevelSelection::startingPage, c.page) << c.setUp;
    }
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

TEST_F(Decoration, TheSizeButtonsWorkAtTheirFirstPressEachTimeThePanelShows) {
    BootToMap(player);
    Open(kEar);
    PierceHoles(player);
    PutOnTattoo(player, TattooPlace::Ear, 3);
    PickItem(player, Ui().EarCategoryButtons.at(2), Ui().NeckTatoSelectionPanel, 3);
    const Handle<GameObject> neck = Ui().NeckTatoObject;
    player.WaitUntil("the size buttons", [] { return Shown("Smaller"); });
    const float start = neck->LocalScale().x;
    player.Tap("Smaller");
    EXPECT_NEAR(neck->LocalScale().x, start - 0.1f, 0.001f);
    player.Tap("Larger");
    player.Tap("Larger");
    EXPECT_NEAR(neck->LocalScale().x, start + 0.1f, 0.001f);
}

TEST_F(Decoration, TheLegTattooIsKeptOnTheLegWhereverItIsDragged) {
    struct Case {
        Vec2 screen;
        std::optional<float> x, y;
    };
    BootToMap(player);
    Open(kLeg);
    CleanLeg(player);
    PickItem(player, Ui().LegCategoryButtons.at(0), Ui().LegTatoSelectionPanel, 0);
    const Handle<GameObject> tattoo = Ui().LegTatoObject;
    player.Wait(0.5f);
    for (const Case& c : {Case{{700, 700}, -0.11f, {}},
                          {{20, 700}, -1.18f, {}},
                          {{300, 30}, {}, -2.02f},
                          {{300, 1250}, {}, 4.0f},
                          {{300, 800}, {}, 1.25f}}) {
        player.Press(tattoo);
        player.MoveTo(c.screen, 600);
        player.Release();
        const Vec3 at = tattoo->Position();
        EXPECT_NEAR(at.x, c.x.value_or(at.x), 0.001f) << c.screen.x << ", " << c.screen.y;
        EXPECT_NEAR(at.y, c.y.value_or(at.y), 0.001f) << c.screen.x << ", " << c.screen.y;
    }
}

TEST_F(Decoration, AStrokeThatLeavesTheLegAndComesBackDrawsTwoLinesAndTheToolGoesBackToRest) {
    BootToMap(player);
    Open(kLeg);
    player.Tap("Cleaning Step 1");
    const Handle<GameObject> group = LegCleaningManager::instance->hairMachineParent;
    const Handle<GameObject> brush = group->Child(0);
    player.WaitUntil("the brush", [&] { return brush->IsActive() && !Tween::IsTweening(group); });
    player.Wait(0.5f);

    player.Press(brush);
    for (const Vec2 point : {Vec2(300, 800), Vec2(250, 700), Vec2(715, 700), Vec2(715, 800), Vec2(300, 900)}) {
        player.MoveTo(point, 500);
    }
    player.Release();
    const Handle<GameObject> strokes = group->Find("Strokes");
    ASSERT_EQ(strokes->ChildCount(), 2);
    for (const GameObject* line : strokes->Children()) EXPECT_GE(line->Get<Stroke>()->Points().size(), 2u);
    EXPECT_LT(Distance(brush->LocalPosition(), DragDrop2D::kRest), 0.001f);
}

}  // namespace
