/*
 * Plays the decoration scene in its ear, face and leg set-ups through simulated touches, and
 * checks the objects, the store and the reported events. Most tests boot to the map, jump into the
 * scene with Open, bring it to the wanted state with playtest helpers such as PierceHoles or
 * CleanLeg, and then act. The scene is reached through its managers' static instances, so handles
 * are taken again after each Open. The player's `interruption` hook serves as a probe that runs
 * during play: while it returns false play goes on, and true ends it with Interrupted.
 */
#include <fmt/ranges.h>

#include <set>
#include "content/kit/hints.h"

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
#include "support/drawn.h"

namespace {

using namespace playtest;
using namespace gameplay;

// Helpers shared by the tests below. The base class compares the count of logged errors when a
// test ends, so a test that provokes an error has to announce it in `expectedErrors`.
class Decoration : public PlayedGame {
protected:
    /// Straight into the scene, as the scene before it would leave it.
    void Open(gameplay::SetUp setUp) {
        // The set-up is chosen before the load, so that it is in place when the scene starts.
        NewLevelSelection::SelectedLevel = setUp;
        // The scene's name and a set GameManager::instance cannot tell a new scene from the old
        // one when the decoration is opened from the decoration, as some tests do. The changed
        // load count can.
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
        // Every second texel is read in both directions, a quarter of the picture, so a count of
        // 50 stands for about 200 painted texels.
        int count = 0;
        for (int x = 0; x < painted.Width(); x += 2) {
            for (int y = 0; y < painted.Height(); y += 2) count += painted.GetPixel(x, y).a > 0.5f;
        }
        return count;
    }

    // A finished tattoo is seen through its fill: the fill is opaque, the mask in the fill's first
    // child has the design's shape, and the tattoo's own picture is clear. The caller passes the
    // fill because it hangs at a different place under each tattoo: child 0 for the ear, child 1
    // for the neck, child 0 of child 0 for the leg.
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
    // The ad opens the machine by itself, with no second tap on its button.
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
    // The events are kept over the restart, so a count of 1 for both visits shows that the second
    // one needed no ad.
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
        // These are static and so outlive the scene. If Home left them set, the next visit would
        // begin as if a machine were already parked or a drag under way.
        EXPECT_FALSE(Drag::machineCheck || Drag::isDragging || Drag::collisionObject) << setUp;
        PlayToClaim(player);
        EXPECT_EQ(Store::GetInt("Coins"), setUp == kFace ? 100 : 0) << setUp;
        // The face pays 100 and the ear nothing, so the coins go back to 0 before the ear's turn;
        // otherwise its check would find the face's 100.
        Store::SetInt("Coins", 0);
    }
}

TEST_F(Decoration, APinchSizesTheTattooWithinItsLimitsAndPutsItsHintAway) {
    BootToMap(player);
    Open(kEar);
    PierceHoles(player);
    PickItem(player, Ui().EarCategoryButtons.at(0), Ui().EarTatoSelectionPanel, 0);
    const Handle<GameObject> tattoo = Ui().EarTatoObject;
    // The camera has to be at rest before `centre` is worked out, since a camera still moving
    // would carry the tattoo away from under the fingers.
    player.WaitUntil("the tattoo", [&] { return tattoo->IsActive() && !Tween::IsTweening(Camera::Main()); });
    player.Wait(1);
    ASSERT_TRUE(tattoo->Child(1).IsActive());
    const float before = tattoo->LocalScale().x;
    const Vec2 centre = OnScreen(tattoo->Position().xy());

    player.Pinch(centre, 40, 300, 1.5f);
    const float opened = tattoo->LocalScale().x;
    EXPECT_GT(opened, before);
    // The limit may be overshot by what two frames add, at one unit of scale a second: at 60
    // frames a second the bound is 0.7 + 0.033 + 0.01 = 0.743. The lower limit below has the same
    // slack, 0.5 - 0.043 = 0.457.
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
    // Hole 0 is pierced first, then four others, each once.
    ASSERT_EQ(ear.earHoleDone.size(), 5u);
    EXPECT_EQ(ear.earHoleDone[0], 0);
    EXPECT_EQ(std::set(ear.earHoleDone.begin(), ear.earHoleDone.end()).size(), 5u);
    for (int earring = 0; earring < std::ssize(Table().EarRingSprites); ++earring) {
        PlaceJewel(player, Jewel::Earring, earring);
        // `earHoleDone` lists the holes in the order they were pierced, and the earrings go round
        // that list: earring 7 goes to entry 7 % 5 = 2. The images and the colliders are indexed
        // by the hole's number, not by its place in the list.
        const int hole = ear.earHoleDone.at(earring % 5);
        ExpectWorn(ear.EarRingsImages.at(hole)->gameObject(), Table().EarRingSprites.at(earring),
                   ear.EarHolesColliders.at(hole)->Position(), fmt::format("earring {}", earring));
        EXPECT_TRUE(Ui().EarTask[0]);
    }
}

// The level ends as soon as both of its flags are up, so the lists take two visits, the second without the other task.
TEST_F(Decoration, EveryNosePinGoesToTheNextHoleAndEveryBindiToTheForehead) {
    // Pins go round centre, left and right: item 4 gives 4 % 3 = 1, the left one. The task's flag
    // is up only after the third pin of a round. The managers are read inside the lambda because
    // it is used in two visits, each with its own scene.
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
    // The bindis are tried while one pin is still missing. With all three pins on, the first bindi
    // would end the level.
    for (int bindi = 0; bindi < std::ssize(Table().bindiImages); ++bindi) {
        PlaceJewel(player, Jewel::Bindi, bindi);
        ExpectWorn(face->Child(1), Table().bindiImages.at(bindi), face->Child(1).Position(),
                   fmt::format("bindi {}", bindi));
    }
    pin(2);
    player.WaitFor("Camera Button");

    Open(kFace);
    PierceHoles(player);
    // No bindi is put on in this visit, so a full round of pins does not end the level. Starting
    // at 3, a multiple of three, makes the first pin of the new scene the centre one, as `pin`
    // expects.
    for (int item = 3; item < std::ssize(Table().nosePinImages); ++item) pin(item);
}

// A button named with no number is a fault of the scene: its press is lost, with an error in the log, and play goes on.
TEST_F(Decoration, AnItemButtonNamedWithNoNumberDoesNothing) {
    BootToMap(player);
    Open(kFace);
    const Handle<GameObject> panel = Ui().bindiSelectionPanel;
    const Handle<GameObject> prop = GameManager::instance->faceCategory.FaceImage->Child(2);
    // An item's button tells its number by its object's name, so the new name leaves it with none.
    panel->Find("2")->name = "Two";
    const int errors = Log::ErrorCount();
    player.Tap(Ui().faceCategoryButtons.at(0));
    // The panel slides in. Its buttons are tapped once it is less than one unit from its resting
    // place, so that the tap does not miss them.
    player.WaitUntil("the panel to open", [&] { return Shown(panel->name) && panel->LocalPosition().Length() < 1; });
    player.Tap(panel->Find("Two"));
    player.Wait(1);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    // Exactly one error was logged, and the base class has to be told of it or the test would fail
    // as it ends.
    expectedErrors = 1;
    EXPECT_FALSE(prop->IsActive());
    // The lost press leaves the panel open and current, so a good button in it still works.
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
    // The photo is taken in the nose treatment, a scene before the one that shows it. The finish
    // panel must show this same texture, not a new photo of the face.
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
    // Open skips the nose treatment, so there is no photo to take over: the face must have one of
    // its own, different from the one of the abandoned visit.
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
    // For a photo of 720 by 1280 the print shows 720 × 300 / 236 = 915 rows, and starts at (1280 -
    // 915) / 2 = 182. The multiplication comes first because these are whole numbers: 300 / 236
    // alone would be 1.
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
    // The leg reports Activity_1_Started twice, and both are expected. The loop adds the end of
    // steps 1 to 5, each with the start of the next, which makes 17 events with the last three.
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
        // The page is set back so that the one found at the end was chosen by this set-up and not
        // left by the one before.
        LevelSelection::startingPage = 0;
        // Counted before Open, because the leg already reports its start while the scene opens.
        const std::size_t before = player.events.size();
        Open(c.setUp);
        RemoteConfig::Instance->rootObject = Root{.nextLevelLoading = true};
        c.play();
        player.WaitUntil("the map", IsOnMap);
        std::vector<std::string> sent;
        for (std::size_t event = before; event < player.events.size(); ++event) {
            const std::string& name = player.events[event];
            // Keeps what follows "L_1_", so a name that ends in "_L_1_Completed" becomes
            // "Completed". A name without that mark is not dropped: npos + 4 wraps round to 3, and
            // the odd rest makes the comparison fail. Any extra event is therefore noticed.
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
    // The neck takes its designs from the same list as the leg, so a design added to LegInnertatos
    // is tried in both places.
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
        // The first anklet has a place of its own, and the others share the second.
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
    // With a tattoo already on, the first anklet ends the level. The other anklets therefore need
    // a second visit, in which no tattoo is put on and the level stays open.
    anklet(0);
    player.WaitFor("Camera Button");

    Open(kLeg);
    CleanLeg(player);
    for (int item = 1; item < std::ssize(Table().payalsLegImages); ++item) anklet(item);
}

// The cream brush and its bowl come in beside the foot, in full view, and not on the toes: each is drawn clear of the
// foot's box on the leg's sheet, and inside the screen above the tools' bar.
TEST_F(Decoration, TheCreamBrushAndItsBowlWaitBesideTheFoot) {
    BootToMap(player);
    Open(kLeg);
    // The number says how many cleaning steps to do. With 0 none is done, and the first tool comes
    // in.
    CleanLeg(player, 0);
    const LegCleaningManager& leg = *LegCleaningManager::instance;
    const Handle<GameObject> brush = leg.hairMachineParent->Child(0), bowl = leg.hairCreamBowl;
    player.WaitUntil("the brush",
                     [&] { return !Tween::IsTweening(leg.hairMachineParent) && !Tween::IsTweening(brush); });
    player.Wait(0.4f);
    const Sprite picture("gameplay/leg/leg");
    const Rect foot{picture.Home() + picture.Point("foot"), picture.Home() + picture.Point("toes")};
    // The two points are named by the parts of the foot, not by their order on the axes, so the
    // smaller and the larger of each coordinate are sorted out before the box can be used for an
    // overlap.
    const Rect footBox{{std::min(foot.min.x, foot.max.x), std::min(foot.min.y, foot.max.y)},
                       {std::max(foot.min.x, foot.max.x), std::max(foot.min.y, foot.max.y)}};
    // On the screen, y goes up from its foot.
    const GameObject& firstButton = *leg.legUiButtons.at(0);
    // The top edge of the bar is the button's centre plus half its height: a centre at 100 and a
    // height of 120 give 160.
    const float barTop = ScreenPointOf(firstButton).y + firstButton.RectSize().y / 2;
    for (const Handle<GameObject>& tool : {brush, bowl}) {
        SCOPED_TRACE(tool->name);
        ASSERT_TRUE(tool->IsActive());
        const Rect drawn = DrawnBox(*tool);
        EXPECT_FALSE(drawn.Overlaps(footBox));
        // The drawn box is in world units. Its corners are taken into the tool's own space because
        // ScreenPointOf expects a point of the object it is given.
        const Vec2 low = ScreenPointOf(*tool, tool->InverseTransformPoint({drawn.min, 0}));
        const Vec2 high = ScreenPointOf(*tool, tool->InverseTransformPoint({drawn.max, 0}));
        EXPECT_GE(low.x, 0);
        EXPECT_GE(low.y, barTop);
        EXPECT_LE(high.x, Screen::kWidth);
        EXPECT_LE(high.y, Screen::kHeight);
    }
}

// A cleaning step of the leg ends with the last of its targets and not before: the third pimple, the twelfth drop, and
// every checkpoint of a masking tool but two.
TEST_F(Decoration, EachLegStepEndsWithTheLastOfItsTargetsAndNotBefore) {
    using Treat = std::function<void(Handle<GameObject> tool, Handle<GameObject> target)>;
    // One cleaning step and how to play it. The tool and the targets are functions because each
    // case opens the scene anew, and the objects can be looked up only after that. `spare` is how
    // many targets may be left when the step ends, `treat` works on one target, and `over` tells
    // that the step has ended.
    struct Case {
        const char* what;
        int step;
        std::function<Handle<GameObject>()> tool;
        std::function<std::vector<Obj>()> targets;
        int spare;
        Treat treat;
        std::function<bool()> over;
    };
    const auto leg = []() -> LegCleaningManager& { return *LegCleaningManager::instance; };
    // A target switches its collider off once it is done, so an enabled collider means that work
    // is left on it.
    const auto armed = [](const Handle<GameObject>& target) { return target->Get<Collider>()->IsEnabled(); };
    const auto nextOpen = [&](int step) {
        // `step` is copied, since the inner lambda is called long after nextOpen has returned. The
        // same holds for `group` and `over` in the helpers below; `leg` and `armed` live as long
        // as the test and are taken by reference.
        return [&, step] { return leg().legUiButtons.at(step + 1)->Get<Button>()->interactable; };
    };
    const auto masking = [&](Handle<GameObject> LegCleaningManager::*group) {
        return [&, group]() -> Handle<GameObject> { return (leg().*group)->Child(0); };
    };
    const auto checkpoints = [&](Handle<GameObject> LegCleaningManager::*group) {
        return [&, group] {
            std::vector<Obj> points;
            for (GameObject* point : (leg().*group)->Find("Checkpoints")->Children()) points.emplace_back(point);
            return points;
        };
    };
    const auto rubOver = [&](std::function<bool()> over) -> Treat {
        return [&, over](Handle<GameObject> tool, Handle<GameObject> point) {
            // The third child of the tool is the spot that has to touch the checkpoint. The stroke
            // also stops when the step ends, because the checkpoint it is heading for may be one
            // of the two that are never needed.
            player.Use(tool, PlaceOf(tool->Child(2)), PlaceOf(point), [&] { return over() || !armed(point); });
        };
    };
    // After the towel there is no next button to look at. The loading screen comes first and the
    // decoration after it, so either one means that the step has ended.
    const auto handOver = [&] { return leg().loadingScreen->IsActive() || leg().LegNextCategoryParent->IsActive(); };
    // The pen is held 127/128 of a unit above its centre and dragged until it parks on the pimple.
    // It then works by itself, and the next pimple must wait until it is back: `machineCheck`
    // stays up until then.
    const Treat pierce = [&](Handle<GameObject> pen, Handle<GameObject> pimple) {
        player.WaitUntil("the pen", [&] { return pen->IsActive() && !Tween::IsTweening(pen) && !Drag::machineCheck; });
        player.Wait(0.4f);
        player.Use(pen, PlaceOf(pen, Vec2(0, 127) / 128), PlaceOf(pimple), [] { return Drag::machineCheck; });
        player.Release();
        player.WaitUntil("the pen to come back", [] { return !Drag::machineCheck; });
    };
    const Treat pour = [&](Handle<GameObject> bottle, Handle<GameObject> drop) {
        // The bottle goes away with the last drop, so its absence has to end the drag as well.
        player.Use(bottle, PlaceOf(bottle), PlaceOf(drop), [&] { return !bottle->IsActive() || !armed(drop); });
    };
    // The cream's end shows in the wax layer, which can be touched from then on. The next button
    // would be too late a sign: it opens when the wax has been peeled off.
    const std::function<bool()> creamSpread = [&] { return armed(leg().hairLayerImage); };
    const Case cases[] = {
        {"hair cream", 0, masking(&LegCleaningManager::hairMachineParent),
         checkpoints(&LegCleaningManager::hairMachineParent), 2, rubOver(creamSpread), creamSpread},
        {"pimples", 1, [&] { return leg().pimpleMachine; },
         [&] {
             std::vector<Obj> pimples;
             for (GameObject* spot : leg().pippleParent->Children()) pimples.emplace_back(&spot->Child(0));
             return pimples;
         },
         0, pierce, nextOpen(1)},
        {"shampoo", 2, [&] { return leg().ShampooGameObject; }, [&] { return leg().dropLenght; }, 0, pour, nextOpen(2)},
        {"sponge", 3, masking(&LegCleaningManager::spongeMachineGameObject),
         checkpoints(&LegCleaningManager::spongeMachineGameObject), 2, rubOver(nextOpen(3)), nextOpen(3)},
        {"shower", 4, masking(&LegCleaningManager::showerMAchine), checkpoints(&LegCleaningManager::showerMAchine), 2,
         rubOver(nextOpen(4)), nextOpen(4)},
        {"towel", 5, masking(&LegCleaningManager::TowelMachine), checkpoints(&LegCleaningManager::TowelMachine), 2,
         rubOver(handOver), handOver},
    };
    BootToMap(player);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(kLeg);
        // A masking tool shows its hint three tenths of a second after it comes.
        const Handle<GameObject> watched = c.tool();
        const bool masks = static_cast<bool>(watched->Get<DragDrop2D>());
        std::optional<double> came, hinted;
        bool there = watched->IsActive();
        // Notes when the tool first turns from hidden to shown, and when its hint first shows
        // after that. `there` holds the state at the last call, so a tool that is already out when
        // the scene opens does not count as having just come. The hook must be in place before
        // CleanLeg, which is what brings the tool in.
        player.interruption = [&] {
            if (!came && !there && watched->IsActive()) came = Time::Now();
            there = watched->IsActive();
            const GameObject& hints = watched->Child(0);
            if (came && !hinted && hints.ChildCount() > 1 && hints.Child(1).IsActive()) hinted = Time::Now();
            return false;
        };
        CleanLeg(player, c.step);
        const Handle<GameObject> tool = c.tool();
        player.WaitUntil("the tool", [&] { return tool->IsActive() && !Tween::IsTweening(tool); });
        player.Wait(0.4f);
        const std::vector<Obj> targets = c.targets();
        // Three pimples with no spare need 3; nine checkpoints with two spare would need 7.
        const long needed = std::ssize(targets) - c.spare;
        const auto doneNow = [&] {
            return std::ranges::count_if(targets, [&](const Handle<GameObject>& target) { return !armed(target); });
        };
        // A masking tool's stroke is as wide as the tool, and may take the last two at once; its step ends in the frame
        // of its last target. So for it, frame by frame: the most done while the step went on, and how many were done
        // in the frame it ended.
        long mostBefore = doneNow();
        std::optional<long> doneAtEnd;
        // The earlier probe is copied into the new one and called at its end, so that the hint is
        // still timed. The end of the step is looked for first: the frame in which it ends counts
        // towards `doneAtEnd` and no longer towards `mostBefore`.
        player.interruption = [&, watching = player.interruption] {
            if (!doneAtEnd && c.over()) doneAtEnd = doneNow();
            if (!doneAtEnd) mostBefore = std::max(mostBefore, doneNow());
            return watching();
        };
        long done = 0;
        while (!c.over()) {
            const auto next = std::ranges::find_if(targets, armed);
            if (next == targets.end()) break;
            c.treat(tool, *next);
            done = doneNow();
            // Stops as soon as the step and the count disagree, whether it ended too early or goes
            // on with enough targets done. The checks after the loop then report it with the
            // number reached.
            if (c.over() != (done >= needed)) break;
        }
        player.Release();
        // The probes refer to variables of this round of the loop, so they are removed before
        // those go out of scope.
        player.interruption = nullptr;
        if (masks && came) {
            ASSERT_TRUE(hinted);
            EXPECT_NEAR(*hinted - *came, 0.3, 2.0 / player.options.fps);
        }
        EXPECT_TRUE(c.over()) << "the step goes on after " << done << " of " << targets.size();
        // The pen and the bottle take one target at a time, so their count must match exactly.
        if (!masks) {
            EXPECT_EQ(done, needed) << "targets done when the step ended";
            continue;
        }
        // A wide tool can go from 6 to 8 done in one frame when 7 are needed. An exact count would
        // then fail, but 6 before the end and 8 at the end meet both checks.
        EXPECT_LT(mostBefore, needed) << "targets done while the step went on";
        ASSERT_TRUE(doneAtEnd);
        EXPECT_GE(*doneAtEnd, needed) << "targets done when the step ended";
    }
}

// The wax strip peels only while it is held, and each hold goes on from where the last one left it: the holds come off
// the leg when they add up to the whole peel, however they are split, and not before.
TEST_F(Decoration, TheLegsWaxPeelsOnFromWhereEachHoldLeftItAndComesOffWhenTheHoldsAddUpToThePeel) {
    struct Case {
        std::vector<float> holds;
        bool peeled;
    };
    // The holds that must peel the strip add up to 3.4 s or more, such as 1 + 1 + 1.4 or seven
    // times 0.5. Those that must not add up to 2.6 s, in one hold or in two. A strip that began
    // again at each press would fail the split ones.
    const Case cases[] = {
        {{3.4f}, true},       {{2, 2}, true},
        {{1, 1, 1.4f}, true}, {{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, true},
        {{2.6f}, false},      {{1.3f, 1.3f}, false},
    };
    BootToMap(player);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("holds of {} s", fmt::join(c.holds, ", ")));
        Open(kLeg);
        CleanLeg(player, 0);
        LegCleaningManager& leg = *LegCleaningManager::instance;
        const Handle<GameObject> brush = leg.hairMachineParent->Child(0);
        const Handle<GameObject> checkpoints = leg.hairMachineParent->Find("Checkpoints");
        const Handle<GameObject> wax = leg.hairLayerImage;
        const auto ready = [&] { return wax->Get<Collider>()->IsEnabled(); };
        player.WaitUntil("the brush", [&] { return brush->IsActive() && !Tween::IsTweening(brush); });
        player.Wait(0.4f);
        for (GameObject* point : checkpoints->Children()) {
            // One stroke can finish several checkpoints, and the step ends with some still left.
            // Those already done are skipped, and the loop ends when the wax can be touched.
            if (ready()) break;
            if (!point->Get<Collider>()->IsEnabled()) continue;
            player.Use(brush, PlaceOf(brush->Child(1)), PlaceOf(*point),
                       [&] { return ready() || !point->Get<Collider>()->IsEnabled(); });
        }
        player.Release();
        ASSERT_TRUE(ready()) << "the cream is spread";
        player.Wait(0.5f);

        const Animator& peel = *wax->Get<Animator>();
        float peeledSoFar = 0;
        for (const float hold : c.holds) {
            player.Press(wax);
            player.Frame();
            EXPECT_GE(peel.StateTime(), peeledSoFar) << "a press goes on from where the last hold left the strip";
            player.Wait(hold);
            player.Release();
            // The strip can come off during a hold or in the pause after it. It is looked at both
            // times, because a strip that is off has no peel time or hint left to compare.
            if (!wax->IsActive()) break;
            peeledSoFar = peel.StateTime();
            player.Wait(0.3f);
            if (!wax->IsActive()) break;
            EXPECT_EQ(peel.StateTime(), peeledSoFar) << "the strip keeps still while it is let go";
            EXPECT_TRUE(wax->Child(0).IsActive()) << "the hint shows again when the strip is let go";
        }
        player.Shot("after the holds");
        EXPECT_EQ(!wax->IsActive(), c.peeled) << "the wax is off";
        EXPECT_EQ(leg.totalTaskCheck[0], c.peeled) << "the hair step is done";
        EXPECT_EQ(leg.legUiButtons.at(1)->Get<Button>()->interactable, c.peeled) << "the pimples' button is open";
    }
}

// The Next of the paint comes 2.5 s after the first touch on the spray, and a held turn button turns the tattoo two
// degrees a frame, one way or the other, until it is let go.
TEST_F(Decoration, TheTattoosNextComesTwoAndAHalfSecondsAfterTheFirstSprayAndATurnTakesTwoDegreesAFrame) {
    BootToMap(player);
    Open(kEar);
    PierceHoles(player);
    PaintNeckTattoo();
    player.Tap("Spray Button");
    const Handle<GameObject> can = player.WaitFor("Spray");
    player.Wait(0.5f);
    const Handle<GameObject> next = Ui().nextButtonForEarCategory;
    EXPECT_FALSE(next->IsActive());
    player.PressAt(OnScreen(ColliderOf(can)()));
    int frames = 0;
    // The limit of 600 frames keeps the loop from running for ever if Next does not come. The time
    // check below then fails, since 600 frames at 60 a second are 10 s and not 2.5.
    while (!next->IsActive() && frames < 600) {
        player.Frame();
        ++frames;
    }
    // The can follows the finger down to the foot of the screen, far above its lowest point.
    const Vec2 top = Camera::Main()->ScreenToWorld({Screen::kRect.Centre().x, 60}),
               foot = Camera::Main()->ScreenToWorld({Screen::kRect.Centre().x, Screen::kRect.max.y - 60});
    const Vec2 low = top.y < foot.y ? top : foot;
    ASSERT_GT(low.y, -5);
    player.MoveTo(OnScreen(low));
    player.Frame();
    EXPECT_NEAR(can->Position().y, low.y, 0.05f);
    player.Release();
    EXPECT_NEAR(frames / static_cast<float>(player.options.fps), 2.5f, 2.0f / player.options.fps);

    player.Tap(next);
    player.WaitUntil("the turn buttons", [] { return Shown("Clockwise"); });
    player.Wait(0.4f);
    const Handle<GameObject> tattoo = Ui().NeckTatoObject;
    for (const auto& [button, degrees] : {std::pair{"Clockwise", -2.0f}, {"Anticlockwise", 2.0f}}) {
        SCOPED_TRACE(button);
        player.Press(FindObject(button));
        // Read after the press, so that what the press itself turns is not counted. Thirty frames
        // of two degrees make 60, down for Clockwise and up for Anticlockwise. Once the button is
        // let go the angle must not change at all, so it is compared exactly.
        const float before = tattoo->LocalEuler().z;
        for (int frame = 0; frame < 30; ++frame) player.Frame();
        EXPECT_NEAR(tattoo->LocalEuler().z - before, 30 * degrees, 0.01f);
        player.Release();
        const float released = tattoo->LocalEuler().z;
        player.Wait(0.5f);
        EXPECT_EQ(tattoo->LocalEuler().z, released);
    }
}

// Each photo is counted in the store, and the count is kept when the game starts again.
TEST_F(Decoration, EveryPhotoIsCountedInTheStoreAndTheCountIsKept) {
    BootToMap(player);
    Open(kFace);
    PierceHoles(player);
    const Handle<GameObject> panel = FindObject("Keepsake Photo")->Find("Photo Panel");
    for (int photo = 1; photo <= 3; ++photo) {
        player.Tap("Photo Button");
        player.WaitUntil("the photo", [&] { return panel->IsActive() && !Tween::IsTweening(panel); });
        EXPECT_EQ(Store::GetInt("_screenShotPref"), photo);
        player.Tap("Close Photo");
        // The next round taps the photo button again, so the panel has to be gone first.
        player.WaitUntil("the photo to go", [&] { return !panel->IsActive(); });
    }
    player.Restart();
    EXPECT_EQ(Store::GetInt("_screenShotPref"), 3);
}

// After the towel the cleaning things go behind the loading screen, which stays three seconds and goes once the
// leg's decoration is shown.
TEST_F(Decoration, TheLegsHandOverStaysThreeSecondsBehindTheLoadingScreen) {
    BootToMap(player);
    Open(kLeg);
    CleanLeg(player, 5);
    LegCleaningManager& leg = *LegCleaningManager::instance;
    int frames = 0;
    bool decoratedBehindTheScreen = false;
    // Counts the frames in which the loading screen is up, 180 for three seconds at 60 a second.
    // The flag stays up once it is set, so even a single frame of decoration behind the screen is
    // caught.
    player.interruption = [&] {
        if (leg.loadingScreen->IsActive()) {
            ++frames;
            decoratedBehindTheScreen = decoratedBehindTheScreen || leg.LegNextCategoryParent->IsActive();
        }
        return false;
    };
    const Handle<GameObject> towel = leg.TowelMachine->Child(0);
    const Handle<GameObject> points = leg.TowelMachine->Find("Checkpoints");
    player.WaitUntil("the towel", [&] { return towel->IsActive() && !Tween::IsTweening(towel); });
    player.Wait(0.4f);
    for (GameObject* point : points->Children()) {
        // The towel's group goes away when the step ends, with some checkpoints still untouched,
        // so the loop must not go on to those.
        if (!leg.TowelMachine->IsActive()) break;
        if (!point->Get<Collider>()->IsEnabled()) continue;
        player.Use(towel, PlaceOf(towel->Child(2)), PlaceOf(*point),
                   [&] { return !leg.TowelMachine->IsActive() || !point->Get<Collider>()->IsEnabled(); });
    }
    player.Release();
    player.WaitUntil("the leg's decoration", [&] { return leg.LegNextCategoryParent->IsActive(); });
    player.Wait(0.5f);
    // Removed before the results are read, so that the count stands still.
    player.interruption = nullptr;
    EXPECT_NEAR(frames / static_cast<float>(player.options.fps), 3, 2.0f / player.options.fps);
    EXPECT_FALSE(leg.loadingScreen->IsActive());
    EXPECT_FALSE(decoratedBehindTheScreen) << "the decoration showed before the screen went";
}

// The ear's Next shows once its three tasks are done, and a new pick of any of them takes it away until that task is
// done again.
TEST_F(Decoration, TheEarsNextShowsOnlyWhileItsThreeTasksAreDone) {
    struct Step {
        const char* what;
        std::function<void()> act;
        bool shown;
    };
    // Finishes a pick that was made in the step before: it finds the first active hole whose mark
    // is shown and drags the earring there. The drag ends when the earring starts moving to its
    // place by itself, and the lambda returns once the dragged one is gone.
    const auto dragEarring = [&] {
        const Handle<GameObject> prop = GameManager::instance->earCategory.EarPinDragButton;
        Handle<GameObject> hole;
        for (const Obj& target : GameManager::instance->earCategory.EarRingsColliders) {
            if (!hole && target->IsActive() && target->Child(0).IsActive()) hole = target;
        }
        ASSERT_TRUE(hole);
        player.WaitUntil("the earring", [&] { return prop->IsActive() && Player::CanPress(prop); });
        player.Use(prop, PlaceOf(prop), PlaceOf(hole), [&] { return !prop->IsActive() || Tween::IsTweening(prop); });
        player.Release();
        player.WaitUntil("the earring to take its place", [&] { return !prop->IsActive(); });
    };
    BootToMap(player);
    Open(kEar);
    PierceHoles(player);
    // The steps build on one another and cannot be reordered: the third completes the three tasks,
    // the fourth takes the earring's away by the pick alone, and the fifth gives it back.
    const Step steps[] = {
        {"an earring", [&] { PlaceJewel(player, Jewel::Earring, 0); }, false},
        {"the ear tattoo", [&] { PutOnTattoo(player, TattooPlace::Ear, 0); }, false},
        {"the neck tattoo", [&] { PutOnTattoo(player, TattooPlace::Neck, 0); }, true},
        {"an earring picked", [&] { PickItem(player, Ui().EarCategoryButtons.at(1), Ui().EarRingSelectionPanel, 1); },
         false},
        {"that earring placed", dragEarring, true},
        {"a neck tattoo picked",
         [&] { PickItem(player, Ui().EarCategoryButtons.at(2), Ui().NeckTatoSelectionPanel, 1); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        player.Wait(0.5f);
        EXPECT_EQ(Ui().taskCompleteNextButtonForEarCategory->IsActive(), step.shown);
    }
}

// The face ends when the bindi and all three nose pins are on, not before, and it reports its end and pays once.
TEST_F(Decoration, TheFaceEndsWhenTheBindiAndThreePinsAreOnAndPaysOnce) {
    BootToMap(player);
    Open(kFace);
    PierceHoles(player);
    PlaceJewel(player, Jewel::Bindi, 0);
    for (int pin = 0; pin < 2; ++pin) PlaceJewel(player, Jewel::NosePin, pin);
    // A bindi and two pins are not enough. The second of waiting gives a button that comes too
    // early the time to show.
    player.Wait(1);
    EXPECT_FALSE(Shown("Camera Button"));
    PlaceJewel(player, Jewel::NosePin, 2);
    player.WaitFor("Camera Button");
    // An end that was reported twice would have sent its second event by now.
    player.Wait(1);
    // The two endings do not overlap: "_L_1_Activity_0_Completed" does not end in
    // "_L_1_Completed", so each is counted alone.
    EXPECT_EQ(TimesSent("_L_1_Completed"), 1);
    EXPECT_EQ(TimesSent("_L_1_Activity_0_Completed"), 1);
    PhotoAndClaim(player);
    player.WaitUntil("the next level", [] { return Scenes::Current() != SceneNames::kDecoration; });
    EXPECT_EQ(Store::GetInt("Coins"), 100);
}

// Home in the middle of a level reports the step it was at, leaves for the map three seconds later, and the level's
// next visit counts its steps from the start again: the nose, the leg, the teeth and both lips.
TEST_F(Decoration, HomeReportsTheStepReachedAndTheNextVisitCountsFromTheStart) {
    // `leftAt` is the step whose start stops the play, and `first` is the first activity event
    // expected on the next visit. The leg, level 6, sends no start for its step 0, so its first
    // event is that step's end.
    struct Case {
        int level, leftAt;
        const char* first;
    };
    BootToMap(player);
    for (const Case& c :
         {Case{5, 3, "Activity_0_Started"}, Case{6, 3, "Activity_0_Completed"}, Case{11, 5, "Activity_0_Started"},
          Case{12, 4, "Activity_0_Started"}, Case{18, 3, "Activity_0_Started"}}) {
        SCOPED_TRACE(c.level);
        const std::string level = fmt::format("_L_{}_", c.level);
        // Looks only at events from index `from` on, so those of an earlier visit or level do not
        // count. The underscore on each side of the number keeps level 1 apart from 11 and 12.
        const auto sent = [&](std::size_t from, const std::string& ending) {
            return std::any_of(player.events.begin() + static_cast<long>(from), player.events.end(),
                               [&](const std::string& event) { return event.ends_with(level + ending); });
        };
        std::size_t from = player.events.size();
        OpenLevel(player, c.level);
        // Lets the game play itself until the chosen step starts. Interrupted is the expected way
        // out, and reaching the claim is the failure.
        player.interruption = [&] { return sent(from, fmt::format("Activity_{}_Started", c.leftAt)); };
        try {
            PlayToClaim(player);
            ADD_FAILURE() << "the level ended first";
        } catch (const Interrupted&) {
        }
        player.Wait(0.5f);
        from = player.events.size();
        player.Tap("Home Button");
        const double pressed = Time::Now();
        player.WaitUntil("the map", IsOnMap);
        EXPECT_NEAR(Time::Now() - pressed, 3, 0.1);
        EXPECT_TRUE(sent(from, fmt::format("Activity_{}_Home_Pressed", c.leftAt)));

        from = player.events.size();
        OpenLevel(player, c.level);
        player.WaitUntil("the first step", [&] {
            return std::any_of(
                player.events.begin() + static_cast<long>(from), player.events.end(),
                [&](const std::string& event) { return event.find(level + "Activity_") != std::string::npos; });
        });
        // The first activity event of the new visit decides. If the step count were kept from the
        // last visit, an event for a later step, such as Activity_3, would stand here.
        const auto firstStep = std::find_if(
            player.events.begin() + static_cast<long>(from), player.events.end(),
            [&](const std::string& event) { return event.find(level + "Activity_") != std::string::npos; });
        EXPECT_TRUE(firstStep->ends_with(level + c.first)) << *firstStep;
        GoHome(player);
    }
}

// The size buttons step the tattoo by 0.1 until it has reached 1 one way or 0.4 the other, and then change nothing.
TEST_F(Decoration, TheSizeButtonsStopAtTheTattoosLimits) {
    BootToMap(player);
    Open(kEar);
    PierceHoles(player);
    PickItem(player, Ui().EarCategoryButtons.at(0), Ui().EarTatoSelectionPanel, 0);
    const Handle<GameObject> tattoo = Ui().EarTatoObject;
    player.WaitUntil("the size buttons", [] { return Shown("Larger"); });
    player.Wait(0.6f);
    for (const auto& [button, step] : {std::pair{"Larger", 0.1f}, {"Smaller", -0.1f}}) {
        SCOPED_TRACE(button);
        // The list begins with the size before the first press, so twelve presses give thirteen
        // sizes. The way from just under 1.1 down to 0.4 takes at most seven steps of 0.1, so
        // twelve are enough to reach either limit and press on.
        std::vector<float> scales{tattoo->LocalScale().x};
        for (int press = 0; press < 12; ++press) {
            player.Tap(button);
            scales.push_back(tattoo->LocalScale().x);
        }
        // Finds the first size that the next press did not change. Before it each press must
        // change the size by a full step, and after it none may change it.
        const auto stop = std::ranges::adjacent_find(scales, [](float a, float b) { return std::abs(a - b) < 0.001f; });
        ASSERT_NE(stop, scales.end()) << "it never stopped";
        for (auto scale = scales.begin(); scale != stop; ++scale) EXPECT_NEAR(scale[1] - scale[0], step, 0.001f);
        EXPECT_TRUE(std::all_of(stop, scales.end(), [&](float scale) { return scale == *stop; }));
        if (step > 0) {
            // The size is compared with the limit before a step and not cut to it afterwards, so
            // the last step may go past. From 0.95 a press still gives 1.05, and there it stops;
            // on the way down 0.45 still gives 0.35.
            EXPECT_GE(*stop, 1 - 0.001f);
            EXPECT_LT(*stop, 1.1f - 0.001f);
        } else {
            EXPECT_LE(*stop, 0.4f + 0.001f);
            EXPECT_GT(*stop, 0.3f + 0.001f);
        }
    }
}

// The nose machine is dragged onto the centre hole, and after each shot parks by itself on the left hole and then on
// the right one; after the third shot its button is gone.
TEST_F(Decoration, TheNoseMachineParksByItselfOnTheLeftAndThenTheRightHole) {
    BootToMap(player);
    Open(kFace);
    ParkMachine(player);
    const Handle<GameObject> machine = GameManager::instance->faceCategory.NoseMachine;
    const auto& holes = Ui().NoseHolesCollides;
    for (int hole = 0; hole < 3; ++hole) {
        SCOPED_TRACE(hole);
        // No finger moves the machine now: it is taken there, or goes by itself.
        player.WaitUntil(
            "the machine to park", [&] { return Drag::machineCheck && machine->IsActive(); }, 10);
        // The parked machine names its hole here, which shows the order: centre, left, right, as
        // in the list.
        EXPECT_EQ(Drag::collisionObject, holes.at(hole));
        player.Wait(0.5f);
        // The tap is taken when the machine stops taking presses; it fires a quarter of a second later, and the
        // machine leaves three quarters of a second after the shot, in half a second.
        std::optional<double> tapped;
        // Times the tap from inside the game, in the frame in which the machine's collider is
        // switched off or gone. Tap itself may take some frames, so the time of its return would
        // be too late.
        player.interruption = [&] {
            const auto box = machine->Get<BoxCollider>();
            if (!tapped && !(box && box->IsEnabled())) tapped = Time::Now();
            return false;
        };
        player.Tap(machine);
        player.WaitUntil(
            "the machine to leave", [&] { return !Drag::machineCheck || Drag::collisionObject != holes.at(hole); }, 10);
        player.interruption = nullptr;
        ASSERT_TRUE(tapped);
        // A quarter of a second to the shot, three quarters until it leaves and half a second on
        // the way make 1.5.
        EXPECT_NEAR(Time::Now() - *tapped, 1.5, 2.0 / player.options.fps);
    }
    player.WaitUntil(
        "the pins", [] { return !Ui().machineButton->IsActive(); }, 10);
    // Each hole keeps its mark, half seen.
    player.Wait(1);
    for (const auto& hole : holes) {
        EXPECT_TRUE(hole->Child(0).IsActive());
        EXPECT_NEAR(hole->Child(0).Get<SpriteRenderer>()->color.a, 0.5f, 0.01f);
    }
}

TEST_F(Decoration, TheSizeButtonsWorkAtTheirFirstPressEachTimeThePanelShows) {
    BootToMap(player);
    Open(kEar);
    PierceHoles(player);
    // The ear tattoo has already used the size panel, so the neck tattoo sees it come up a second
    // time.
    PutOnTattoo(player, TattooPlace::Ear, 3);
    PickItem(player, Ui().EarCategoryButtons.at(2), Ui().NeckTatoSelectionPanel, 3);
    const Handle<GameObject> neck = Ui().NeckTatoObject;
    player.WaitUntil("the size buttons", [] { return Shown("Smaller"); });
    const float start = neck->LocalScale().x;
    player.Tap("Smaller");
    EXPECT_NEAR(neck->LocalScale().x, start - 0.1f, 0.001f);
    player.Tap("Larger");
    player.Tap("Larger");
    // One step down and two up leave the tattoo one step, 0.1, above where it started. A lost
    // first press would show in either check.
    EXPECT_NEAR(neck->LocalScale().x, start + 0.1f, 0.001f);
}

TEST_F(Decoration, TheLegTattooIsKeptOnTheLegWhereverItIsDragged) {
    // Where the finger goes, and the coordinate at which the tattoo must end. An axis left empty
    // is not checked: value_or then compares the position with itself.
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
    // The first four go beyond one limit each: x stays between -1.18 and -0.11, y between -2.02
    // and 4.0. The last is inside them, so the tattoo follows the finger: 800 is 160 above the
    // centre at 640, and 160 / 128 = 1.25.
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

// A leg tool let go with checkpoints left shows its glove again, scrubbing over just those from the nearest; once the
// tool has passed over enough of them, the step is over and no glove shows.
TEST_F(Decoration, ALegToolLetGoWithCheckpointsLeftScrubsItsGloveOverThoseLeft) {
    BootToMap(player);
    Open(kLeg);
    player.Tap("Cleaning Step 1");
    const Handle<GameObject> group = LegCleaningManager::instance->hairMachineParent;
    const Handle<GameObject> brush = group->Child(0);
    const Handle<GameObject> glove = brush->Child(0).Child(1);
    const auto& hint = *glove->Get<content::kit::GloveHint>();
    player.WaitUntil("the brush", [&] { return brush->IsActive() && !Tween::IsTweening(group); });
    player.WaitUntil("its glove", [&] { return glove->IsActive(); });
    // Reads the checkpoints anew at each call, so the result shrinks as the tool works. `all` and
    // `bare` are snapshots of it, before and after the first stroke.
    const auto left = [&] {
        std::vector<Obj> points;
        for (GameObject* point : group->Find("Checkpoints")->Children()) {
            if (point->Get<Collider>()->IsEnabled()) points.emplace_back(point);
        }
        return points;
    };
    const auto over = [] { return LegCleaningManager::instance->hairLayerImage->Get<Collider>()->IsEnabled(); };
    // The tool is taken where the test says, not where its glove leads: to the checkpoint nearest it, and let go.
    const Player::Aside aside(player);
    const Vec2 from = brush->Child(2).Position().xy();
    const std::vector<Obj> all = left();
    const Obj nearest = *std::ranges::min_element(all, [from](const Obj& a, const Obj& b) {
        return Distance(a->Position().xy(), from) < Distance(b->Position().xy(), from);
    });
    player.Use(brush, PlaceOf(brush->Child(2)), PlaceOf(nearest),
               [&] { return !nearest->Get<Collider>()->IsEnabled(); });
    player.Release();
    player.Frame();
    // The rest of the test needs a half-done step: some checkpoints gone, others left, and the
    // step still open.
    ASSERT_FALSE(over());
    ASSERT_LT(left().size(), all.size());
    ASSERT_TRUE(glove->IsActive());
    // From the first checkpoint left through each of the others, and no other place.
    const std::vector<Obj> bare = left();
    // The sweep holds offsets from the glove's first target, not from one stop to the next, and so
    // has one entry fewer than there are points. A target at (1, 2) with an entry (0.5, 0) stops
    // at (1.5, 2). With equal counts, a stop found near each point leaves no stop over for another
    // place.
    ASSERT_EQ(hint.sweep.size() + 1, bare.size());
    std::vector<Vec2> route{hint.target->Position().xy()};
    for (const Vec2 step : hint.sweep) route.push_back(route.front() + step);
    for (const Obj& point : bare) {
        EXPECT_TRUE(std::ranges::any_of(route, [&](Vec2 at) { return Distance(at, point->Position().xy()) < 0.01f; }))
            << point->Describe();
    }

    // `bare` was taken before these strokes, so a point in it may already be done by the stroke to
    // another. Its own stroke then has nothing left to wait for.
    for (const Obj& point : bare) {
        if (over()) break;
        player.Use(brush, PlaceOf(brush->Child(2)), PlaceOf(point),
                   [&] { return !point->Get<Collider>()->IsEnabled() || over(); });
    }
    EXPECT_TRUE(over());
    player.Release();
    player.Wait(1);
    EXPECT_FALSE(glove->IsActive());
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
    // The first two points are on the leg, the next two at the right edge of the screen beside it,
    // and the last on the leg again. The finger is not lifted on the way, so one drag has to be
    // split into two lines, with no line drawn across the gap.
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

// Back closes each popup of the decoration as its cross does, and nothing else: the level goes on. While a shade is
// up, no glove shows under it, not even the one on the level's camera button at its end.
TEST_F(Decoration, BackClosesEachPopupAsItsCrossDoesAndNoGloveShowsUnderAShade) {
    struct Case {
        const char* what;
        const char* open;
        /// What Back closes, and what is shown again or stays.
        const char* popup;
        const char* after;
        bool shaded;
    };
    // Opens the popup by its button and closes it with the Back key. The popup's handle is taken
    // while it is open, so that it can be asked afterwards whether it is hidden. The scene is
    // checked too, because a Back that went further would leave the level.
    const auto backCloses = [&](const Case& c) {
        SCOPED_TRACE(c.what);
        player.Tap(c.open);
        const Handle<GameObject> popup = player.WaitFor(c.popup);
        player.Wait(1.2f);
        if (c.shaded) {
            EXPECT_FALSE(AGloveShows()) << "a glove shows under the shade";
        }
        player.PressKey(Key::Back);
        player.Wait(0.6f);
        EXPECT_FALSE(popup->IsActive());
        EXPECT_TRUE(Shows(c.after));
        EXPECT_EQ(Scenes::Current(), SceneNames::kDecoration);
    };
    BootToMap(player);
    Open(kFace);
    PierceHoles(player);
    for (const Case& c : {Case{"the photo", "Photo Button", "Photo Panel", "Face Buttons", true},
                          Case{"the bindi tray", "Bindi Category Button", "Bindi Panel", "Face Buttons", false},
                          Case{"the settings", "Settings Button", "Settings Popup", "Face Buttons", true}}) {
        backCloses(c);
    }

    // The leg level's end: its camera button beckons with a glove, which the photo's shade hides.
    ReloadMap();
    OpenLevel(player, 6);
    // Stops the play when the camera button can be pressed, before PlayToClaim goes on to the
    // photo and the claim.
    player.interruption = [] { return Player::CanPress(FindObject("Camera Button")); };
    try {
        PlayToClaim(player);
        FAIL() << "the leg level showed no camera button";
    } catch (const Interrupted&) {
    }
    // The play can be cut short with a finger still down, so the finger is lifted before the test
    // goes on.
    player.Release();
    player.Wait(1.2f);
    // The glove has to be seen before the popup opens. Without it, finding none under the shade
    // would prove nothing.
    ASSERT_TRUE(AGloveShows()) << "no glove on the camera button";
    backCloses({"the photo at the level's end", "Photo Button", "Photo Panel", "Camera Button", true});
    player.Wait(0.5f);
    EXPECT_TRUE(AGloveShows()) << "the camera button's glove did not come back";

    // The finish panel has to be answered: Back leaves it, and its coins, where they are.
    player.Tap("Camera Button");
    player.WaitFor("Claim Button");
    player.Wait(1.2f);
    // Read before Back is pressed, so that a claim set off by the key would show as a change. The
    // same number then tells when the real claim has paid.
    const int coins = Store::GetInt("Coins");
    player.PressKey(Key::Back);
    player.Wait(0.6f);
    EXPECT_TRUE(Player::CanPress(FindObject("Claim Button")));
    EXPECT_EQ(Store::GetInt("Coins"), coins);
    player.Tap("Claim Button");
    player.WaitUntil("the claim", [&] { return Store::GetInt("Coins") > coins; });
}
