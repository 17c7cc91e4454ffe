#include <ranges>

#include "content/treatment/coach.h"
#include "frame/played_game.h"
#include "treatment/ear/ear_bud.h"
#include "treatment/ear/ear_category_game_manager.h"
#include "treatment/ear/ear_touch.h"
#include "treatment/ear/ear_wipes.h"
#include "treatment/ear/multi_touch_detection.h"
#include "treatment/framework/ear_category_ui_manager.h"
#include "treatment/nose/nose_category_fading_detection.h"
#include "treatment/nose/nose_category_game_manager.h"
#include "treatment/nose/nose_category_multi_touch_detection.h"
#include "treatment/nose/nose_touch.h"

namespace {

using namespace playtest;
using namespace treatment;

/// One of the two treatments, loaded straight from the map.
class Treatment : public PlayedGame {
protected:
    Treatment() { BootToMap(player); }

    void Open(const char* scene) {
        Scenes::Load(scene);
        player.Wait(0.1f);
    }
    static TreatmentManager& Controller() {
        if (EarCategoryGameManager::Instance) return *EarCategoryGameManager::Instance;
        return *NoseCategoryGameManager::Instance;
    }
    static Thing Registered(std::string_view id) { return &Controller()[id]; }
    static Vec2 World(Vec2 screen) { return Camera::Main()->ScreenToWorld(screen); }
};

// Played through by pointer, each step of both treatments has taken all its targets when the next step reports its
// start: the ear's four pimples in nine squeezes, three cotton sticks and three dust spots; the nose's two passes of
// the face glow, the ring, both hairs and the pus before the spa pimples, which come one by one, and both injuries
// before the cotton stick. Each is played to its claim, which starts the next one's count afresh.
TEST_F(Treatment, EachStepHasTakenAllItsTargetsWhenTheNextReportsItsStart) {
    struct Count {
        const char* at;
        const char* what;
        std::function<int()> counted;
        int expected;
    };
    struct Scene {
        const char* entry;
        std::vector<Count> counts;
    };
    const auto ear = []() -> EarCategoryGameManager& { return *EarCategoryGameManager::Instance; };
    const auto nose = []() -> NoseCategoryGameManager& { return *NoseCategoryGameManager::Instance; };
    const Scene scenes[] = {
        {"ear",
         {{"Activity_2_Started", "squeezes", [] { return MultiTouchDetection::Instance->counter; }, 9},
          {"Activity_3_Started", "cotton sticks", [&] { return ear().counterForCottonStick; }, 3},
          {"Activity_3_Started", "dust spots", [&] { return ear().counterForSpray; }, 3},
          {"Activity_3_Started", "squeezes", [] { return MultiTouchDetection::Instance->counter; }, 12}}},
        {"face",
         {{"Activity_2_Started", "glow passes", [&] { return nose().countForFading; }, 2},
          {"Activity_2_Started", "dust layers", [&] { return nose().countForFadingActivity; }, 0},
          {"Activity_4_Started", "ring", [&] { return nose().countForNosePin; }, 2},
          {"Activity_4_Started", "hairs", [&] { return nose().countForNoseHair; }, 4},
          {"Activity_4_Started", "pus", [&] { return nose().countForNosePus; }, 2},
          {"Activity_4_Started", "spa pimples", [&] { return nose().counterForSpaPimple; }, 0},
          {"Activity_5_Started", "spa pimples", [&] { return nose().counterForSpaPimple; }, 1},
          {"Activity_6_Started", "spa pimples", [&] { return nose().counterForSpaPimple; }, 2},
          {"Activity_7_Started", "spa pimples", [&] { return nose().counterForSpaPimple; }, 4},
          {"Activity_8_Started", "injuries", [&] { return nose().counterForDropper; }, 2}}},
    };
    const auto Key = [](const Count& count) { return fmt::format("{} at {}", count.what, count.at); };
    BootToMap(player);
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.entry);
        ReloadMap();
        std::map<std::string, int> seen;
        std::size_t heard = player.events.size();
        player.interruption = [&] {
            if (!EarCategoryGameManager::Instance && !NoseCategoryGameManager::Instance) return false;
            for (; heard < player.events.size(); ++heard) {
                for (const Count& count : scene.counts) {
                    if (player.events[heard].ends_with(count.at)) seen[Key(count)] = count.counted();
                }
            }
            return false;
        };
        OpenCategory(player, scene.entry);
        PlayToClaim(player);
        player.interruption = nullptr;
        for (const Count& count : scene.counts) {
            ASSERT_TRUE(seen.contains(Key(count))) << Key(count) << " never came";
            EXPECT_EQ(seen[Key(count)], count.expected) << Key(count);
        }
    }
}

// Wiping a glue piece takes it away, and the third ends the scene in the ear's decoration; the fourth is left.
TEST_F(Treatment, TheEarSceneEndsWhenTheThirdGluePieceIsWiped) {
    Open(SceneNames::kEarTreatment);
    const Thing tissue = Registered("Tissue Box");
    Controller().Slides().AddRequiredScriptToObject("Tissue Box", tissue->SetActive(true), ToolScriptCategory::Drag);
    const Handle<GameObject> pieces = Registered("Second Glue Parent");
    for (GameObject* piece : pieces->Children()) Arm<GlueFading>(piece);
    player.Frame();
    for (int piece = 0; piece < 3; ++piece) {
        SCOPED_TRACE(piece);
        ASSERT_TRUE(pieces) << "the scene ended first";
        GameObject& wiped = pieces->Child(0);
        for (int contact = 0; contact < 102; ++contact) wiped.Get<GlueFading>()->ITriggerStay(wiped, *tissue);
        EXPECT_TRUE(wiped.IsDoomed());
        player.Frame();
    }
    EXPECT_EQ(loading::LoadScene, SceneNames::kDecoration);
    EXPECT_EQ(NewLevelSelection::SelectedLevel, NewLevelSelection::kEarDecoration);
    player.WaitForScene(SceneNames::kDecoration);
}

// A tool that is called slides to its start and on to its working point, and can be used two seconds after the call:
// the ear's box and the nose's extractor as their scenes start, and the ear bud one second after the box's tap, when
// the box is back at its start.
TEST_F(Treatment, ACalledToolCanBeUsedTwoSecondsAfterTheCall) {
    struct Case {
        const char* scene;
        const char* tool;
        const char* tapFirst;
        std::function<bool(Thing)> usable;
        double seconds;
    };
    const Case cases[] = {
        {SceneNames::kEarTreatment, "Ear Bud Box", nullptr,
         [](Thing tool) { return static_cast<bool>(Fitted<EarCategoryMouseDown>(tool)); }, 2},
        {SceneNames::kNoseTreatment, "Spa Pimple Tool", nullptr,
         [](Thing tool) { return static_cast<bool>(Fitted<NoseCategoryDrag>(tool)); }, 2},
        {SceneNames::kEarTreatment, "Ear Bud", "Ear Bud Box",
         [](Thing tool) { return static_cast<bool>(Fitted<EarBoundDrag>(tool)); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        Scenes::Load(c.scene);
        double called = Time::Now();
        player.Frame();
        // Outside the branch, since the interruption below looks at it until the tool can be used.
        Thing box;
        if (c.tapFirst) {
            box = Registered(c.tapFirst);
            player.WaitUntil("the first tool", [&] { return static_cast<bool>(Fitted<EarCategoryMouseDown>(box)); });
            player.Wait(0.3f);
            // The tap is taken when the box stops taking presses.
            player.interruption = [&] {
                if (const auto taking = box->Get<BoxCollider>(); taking && taking->IsEnabled()) called = Time::Now();
                return false;
            };
            player.Tap(box);
        }
        const Thing tool = Registered(c.tool);
        player.WaitUntil(
            "the tool", [&] { return c.usable(tool); }, 10);
        player.interruption = nullptr;
        EXPECT_NEAR(Time::Now() - called, c.seconds, 4.0 / player.options.fps);
        EXPECT_TRUE(tool->IsActive());
    }
}

// Played through by pointer, the targets of a step are armed one after the other, in their order: the caps are lifted
// and then taken, the earrings come one by one, the blackheads for the pimple tool and then 1, 4 and 5 for the cotton
// stick, the dust spots for the spray; the nose's spa pimples and its injuries. Each dust spot takes two passes, and
// rests at half its opacity between them.
TEST_F(Treatment, TheTargetsOfAStepAreArmedInTheirTurn) {
    struct Targets {
        const char* entry;
        const char* what;
        std::vector<std::string> names;
        std::vector<int> order;
        bool registered = false;
    };
    const Targets lists[] = {
        {"ear", "caps", {"Ear Ring Cap 1", "Ear Ring Cap 2"}, {0, 1, 0, 1}},
        {"ear", "earrings", {"Earring 1", "Earring 2", "Earring 3", "Earring 4"}, {0, 1, 2, 3}},
        {"ear",
         "blackheads",
         {"Black Head-1 Front Layer", "Black Head-2 Front Layer", "Black Head-3 Front Layer",
          "Black Head-4 Front Layer", "Black Head-5 Front Layer"},
         {0, 1, 2, 3, 4, 0, 3, 4}},
        {"ear", "dust spots", {"Dust 1", "Dust 2", "Dust 3"}, {0, 1, 2}},
        {"face", "spa pimples", {"SPA Pimple-1", "SPA Pimple-2", "SPA Pimple-3"}, {0, 1, 2}, true},
        {"face", "injuries", {"Injury-1", "Injury-2"}, {0, 1}, true},
    };
    BootToMap(player);
    for (const char* entry : {"ear", "face"}) {
        SCOPED_TRACE(entry);
        ReloadMap();
        std::map<std::string, std::vector<bool>> armed;
        std::map<std::string, std::vector<int>> order;
        std::map<std::string, float> halfFaded;
        player.interruption = [&] {
            if (!EarCategoryGameManager::Instance && !NoseCategoryGameManager::Instance) return false;
            for (const char* spot : {"Dust 1", "Dust 2", "Dust 3"}) {
                const Handle<GameObject> dust = EarCategoryGameManager::Instance ? FindObject(spot) : nullptr;
                const auto sprite = dust ? dust->Get<SpriteRenderer>() : nullptr;
                if (sprite && std::abs(sprite->color.a - 0.5f) < 0.05f) halfFaded[spot] += Time::Delta();
            }
            for (const Targets& list : lists) {
                if (std::string_view(list.entry) != entry) continue;
                std::vector<bool>& was = armed[list.what];
                std::vector<int>& turns = order[list.what];
                was.resize(list.names.size());
                for (std::size_t target = 0; target < list.names.size(); ++target) {
                    const std::string& name = list.names[target];
                    const Handle<GameObject> object =
                        list.registered ? Controller().GetRequiredTool(name) : FindObject(name);
                    const auto box = object ? object->Get<BoxCollider>() : nullptr;
                    const bool now = box && box->IsLive();
                    if (now && !was[target] && (turns.empty() || turns.back() != static_cast<int>(target)))
                        turns.push_back(static_cast<int>(target));
                    was[target] = now;
                }
            }
            return false;
        };
        OpenCategory(player, entry);
        PlayToClaim(player);
        player.interruption = nullptr;
        for (const Targets& list : lists) {
            if (std::string_view(list.entry) == entry) {
                EXPECT_EQ(order[list.what], list.order) << list.what;
            }
        }
        for (const char* spot : {"Dust 1", "Dust 2", "Dust 3"}) {
            if (std::string_view(entry) == "ear") {
                EXPECT_GT(halfFaded[spot], 0.3f) << spot;
            }
        }
    }
}

// Played through, the camera rests only at its two sizes, close up and wide, and each zoom between them takes half a
// second: 3 and 7 in the ear, 2.5 and 6.2 in the nose.
TEST_F(Treatment, TheCameraZoomsBetweenItsTwoSizesInHalfASecond) {
    struct Zooms {
        const char* entry;
        float closeUp, wide;
    };
    BootToMap(player);
    for (const Zooms& scene : {Zooms{"ear", 3, 7}, Zooms{"face", 2.5f, 6.2f}}) {
        SCOPED_TRACE(scene.entry);
        ReloadMap();
        std::vector<std::pair<float, double>> sizes;
        player.interruption = [&] {
            if (!EarCategoryGameManager::Instance && !NoseCategoryGameManager::Instance) return false;
            const float size = Camera::Main()->orthographicSize;
            if (sizes.empty() || sizes.back().first != size) sizes.emplace_back(size, Time::Now());
            return false;
        };
        OpenCategory(player, scene.entry);
        PlayToClaim(player);
        player.interruption = nullptr;

        const double frame = 1.0 / player.options.fps;
        std::set<float> rests;
        int zooms = 0;
        std::optional<double> left;
        for (std::size_t at = 0; at + 1 < sizes.size(); ++at) {
            const auto [size, since] = sizes[at];
            const bool rest = sizes[at + 1].second - since > 0.1;
            if (rest) rests.insert(size);
            if (rest && left) {
                ++zooms;
                EXPECT_NEAR(since - *left, 0.5, 2 * frame) << "the zoom to " << size << " at " << since;
            }
            if (rest) left = sizes[at + 1].second - frame;
        }
        EXPECT_EQ(rests, (std::set<float>{scene.closeUp, scene.wide}));
        EXPECT_GT(zooms, 10);
    }
}

// Played through, each squeeze grows its pus in 1.3 s, the last one of the lobe's pimple in 1.5 s; the tweezer pulls
// the pus of that pimple for 1.5 s, between a zoom in and a move and a zoom out of half a second each, so that its
// pulling stops three seconds after it touched the pus; and each drop of the nose's dropper is seen for a second and a
// half, from its growing until it has shrunk away.
TEST_F(Treatment, EachSqueezeGrowsItsPusAndEachDropFallsInItsTime) {
    struct Timed {
        std::string name;
        double seconds;
    };
    struct Scene {
        const char* entry;
        std::vector<Timed> grown;
        /// From its first touch until its animation stops.
        std::optional<Timed> pulled;
        /// How many drops fall, each seen for a second and a half.
        int drops;
    };
    const Scene scenes[] = {
        {"ear",
         {{"Pimple-1 Pus-2", 1.3},
          {"Pimple-1 Pus-3", 1.3},
          {"Pimple-1 Pus-4", 1.5},
          {"Pimple-2 Pus-1", 1.3},
          {"Pimple-3 Pus-1", 1.3},
          {"Pimple-4 Pus-1", 1.3},
          {"Pimple-4 Pus-2", 1.3},
          {"Pimple-4 Pus-3", 1.3},
          {"Extra-Pimple-1-Pus", 1.3},
          {"Extra-Pimple-2-Pus", 1.3}},
         Timed{"Pimple-1 Dirty Layer-1", 3},
         0},
        {"face", {}, {}, 2},
    };
    BootToMap(player);
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.entry);
        ReloadMap();
        // When each pus began to grow and when it was whole; when each drop began to show and when it had gone.
        std::map<std::string, std::pair<double, double>> grew, ran;
        std::map<std::string, float> rest;
        std::vector<std::pair<double, double>> drops;
        bool dropSeen = false, pusArmed = false, pusRunning = false;
        player.interruption = [&] {
            if (!EarCategoryGameManager::Instance && !NoseCategoryGameManager::Instance) return false;
            const double now = Time::Now(), frame = 1.0 / player.options.fps;
            for (const Timed& timed : scene.grown) {
                const Handle<GameObject> pus = FindObject(timed.name);
                if (!pus) continue;
                const float scale = pus->LocalScale().x;
                if (!rest.contains(timed.name)) rest[timed.name] = scale;
                auto& [began, whole] = grew[timed.name];
                if (began == 0 && scale > rest[timed.name] + 0.001f) began = now - frame;
                if (began > 0 && whole == 0 && scale >= 1) whole = now;
            }
            if (const Handle<GameObject> pus = scene.pulled ? FindObject(scene.pulled->name) : nullptr) {
                const auto box = pus->Get<BoxCollider>();
                const auto animator = pus->Get<Animator>();
                auto& [touched, stopped] = ran[pus->name];
                const bool armed = box && box->IsEnabled(), running = animator && animator->IsEnabled();
                if (touched == 0 && pusArmed && !armed) touched = now;
                if (touched > 0 && stopped == 0 && pusRunning && !running) stopped = now;
                pusArmed = armed;
                pusRunning = running;
            }
            if (scene.drops > 0) {
                const bool seen = Registered("Dropper")->Child(0).LocalScale().x > 0.001f;
                if (seen && !dropSeen) drops.emplace_back(now - frame, 0);
                if (!seen && dropSeen) drops.back().second = now - frame;
                dropSeen = seen;
            }
            return false;
        };
        OpenCategory(player, scene.entry);
        PlayToClaim(player);
        player.interruption = nullptr;
        for (const Timed& timed : scene.grown) {
            const auto [began, whole] = grew[timed.name];
            ASSERT_GT(whole, 0) << timed.name << " never grew whole";
            EXPECT_NEAR(whole - began, timed.seconds, 2.0 / player.options.fps) << timed.name;
        }
        if (scene.pulled) {
            const auto [touched, stopped] = ran[scene.pulled->name];
            ASSERT_GT(stopped, 0) << scene.pulled->name << " was never pulled";
            EXPECT_NEAR(stopped - touched, scene.pulled->seconds, 2.0 / player.options.fps);
        }
        ASSERT_EQ(std::ssize(drops), scene.drops);
        for (const auto& [shown, gone] : drops) EXPECT_NEAR(gone - shown, 1.5, 2.0 / player.options.fps);
    }
}

TEST_F(Treatment, ADraggedToolStaysUnderTheFingerWhateverItsTurnAndParent) {
    Open(SceneNames::kNoseTreatment);
    const Thing tissue = Registered("Tissue");
    tissue->Parent()->SetLocalPosition({1.5, -0.5}).SetLocalAngle(30).SetLocalScale(0.8f);
    tissue->SetActive(true).SetLocalPosition({0, 0}).SetLocalAngle(-50);
    Controller().Slides().AddRequiredScriptToObject("Tissue", tissue, ToolScriptCategory::Drag);
    player.Frame();

    player.Press(tissue);
    for (const Vec2 to : {Vec2(200, 700), Vec2(520, 400), Vec2(360, 900)}) {
        player.MoveTo(to);
        EXPECT_NEAR(Distance(tissue->Position().xy(), World(to)), 0, 0.01) << to.x << ", " << to.y;
    }
    player.Release();
    EXPECT_EQ(tissue->LocalPosition(), kRestPoint);
}

TEST_F(Treatment, TheEarBudMovesWithTheFingerWithinItsBoundsUnderATurnedParent) {
    Open(SceneNames::kEarTreatment);
    const Thing bud = Registered("Ear Bud");
    bud->Parent()->SetLocalPosition({0.5, 0.5}).SetLocalAngle(90);
    bud->SetActive(true).SetLocalPosition({1, 0});
    const BoundedDragToolsData wide{.xMin = -3, .xMax = 3, .yMin = -3, .yMax = 3};
    Controller().Slides().AddRequiredScriptToObject("Ear Bud", bud, ToolScriptCategory::BoundedDrag, &wide);
    player.Frame();

    const Vec2 grip = OnScreen(bud->Position().xy()) + Vec2(10, -20), gripInWorld = World(grip);
    const Vec2 before = bud->Position().xy();
    player.PressAt(grip);
    player.MoveTo(grip + Vec2(-120, 90));
    EXPECT_NEAR(Distance(bud->Position().xy() - before, World(grip + Vec2(-120, 90)) - gripInWorld), 0, 0.01);

    // Far to the left of the screen is far up the turned parent's y, which stops at its bound.
    player.MoveTo({10, 640});
    EXPECT_FLOAT_EQ(bud->LocalPosition().y, 3);
    EXPECT_EQ(bud->LocalPosition().z, 0);
    player.Release();
    EXPECT_EQ(bud->LocalPosition(), Vec3(1, 0, 0));
}

TEST_F(Treatment, TheEarBudRubCompletesOnceWhenSeveralBonesAreTouchedInOneStep) {
    Open(SceneNames::kEarTreatment);
    const auto& game = *EarCategoryGameManager::Instance;
    const Thing tip = &Registered("Ear Bud")->SetActive(true).Child(0);
    auto& rub = *tip->Get<EarBudTriggerChecks>();
    const auto contactWithEveryBone = [&] {
        for (const Thing& bone : game.earBudIKColliders) rub.OnTriggerStay(*bone->Get<BoxCollider>());
    };
    for (int step = 0; step < 27; ++step) contactWithEveryBone();
    player.Wait(1.1f);
    contactWithEveryBone();
    contactWithEveryBone();
    player.Wait(3);

    EXPECT_EQ(TimesSent("Activity_0_Completed"), 1);
    EXPECT_EQ(TimesSent("Activity_1_Started"), 1);
    EXPECT_TRUE(std::ranges::none_of(game.earBudIKColliders,
                                     [](const Thing& bone) { return static_cast<bool>(Fitted<PimpleIK>(bone)); }));
}

// Each contact with a bone counts one rub a second later, and the first contact that finds eighty counted completes.
TEST_F(Treatment, TheEarBudRubCompletesAtTheFirstContactAfterEightyRubsHaveCounted) {
    Open(SceneNames::kEarTreatment);
    const auto& game = *EarCategoryGameManager::Instance;
    const Thing tip = &Registered("Ear Bud")->SetActive(true).Child(0);
    auto& rub = *tip->Get<EarBudTriggerChecks>();
    const Thing bone = game.earBudIKColliders.front();
    const auto contacts = [&](int count) {
        for (int contact = 0; contact < count; ++contact) rub.OnTriggerStay(*bone->Get<BoxCollider>());
    };
    const auto completed = [&] { return !Fitted<PimpleIK>(bone); };

    contacts(79);
    player.Wait(1.1f);
    contacts(1);
    EXPECT_FALSE(completed()) << "79 rubs had counted";
    player.Wait(1.1f);
    EXPECT_FALSE(completed()) << "the eightieth count arrived";
    contacts(1);
    EXPECT_TRUE(completed());
    player.Wait(3);
    EXPECT_EQ(TimesSent("Activity_0_Completed"), 1);
}

/// A wipe target of either scene, the counter that its completion steps, and a drag tool that does not wipe it.
struct Wipe {
    const char* scene;
    const char* tool;
    std::function<Thing()> target;
    std::function<int()> completions;
    const char* otherTool = nullptr;
};

// A contact takes 0.01 off the opacity: 101 contacts fade a target and the 102nd completes it.
TEST_F(Treatment, AWipeTargetCompletesAtItsHundredAndSecondContactAndOnceHoweverManyFallInOneFrame) {
    const auto wipeTarget = [](const char* id) {
        return [id] {
            const Thing target = Registered(id);
            Controller().Slides().AddRequiredScriptToObject({}, target, ToolScriptCategory::EarCategoryFading);
            return target;
        };
    };
    const Wipe wipes[] = {
        {SceneNames::kEarTreatment, "Tissue Box", wipeTarget("Pimple-1 Pus-2"),
         [] { return EarCategoryGameManager::Instance->firstPimpleFadingCounter; }, "Tweezer"},
        {SceneNames::kEarTreatment, "Tissue Box",
         [] {
             const Thing smear = &Registered("Second Glue Parent")->Child(0);
             Arm<GlueFading>(smear);
             return smear;
         },
         [] { return EarCategoryGameManager::Instance->glueFadingCounter; }},
        {SceneNames::kNoseTreatment, "Face Glow", wipeTarget("Dust Layer 1"),
         [] { return NoseCategoryGameManager::Instance->countForFadingActivity; }, "Pimple Removal"},
    };
    for (const Wipe& wipe : wipes) {
        Open(wipe.scene);
        const Thing tool = Registered(wipe.tool);
        Controller().Slides().AddRequiredScriptToObject(wipe.tool, tool->SetActive(true), ToolScriptCategory::Drag);
        const Thing target = wipe.target();
        SCOPED_TRACE(target->name);
        player.Frame();

        ITriggerStay2D<>& wiped = *target->Get<ITriggerStay2D<>>();
        const SpriteRenderer& sprite = *target->Get<SpriteRenderer>();
        if (wipe.otherTool) {
            const Thing other = Registered(wipe.otherTool);
            Controller().Slides().AddRequiredScriptToObject(wipe.otherTool, other->SetActive(true),
                                                            ToolScriptCategory::Drag);
            for (int contact = 0; contact < 150; ++contact) wiped.ITriggerStay(*target, *other);
            player.Wait(0.2f);
            EXPECT_EQ(sprite.color.a, 1) << wipe.otherTool << " wiped it";
        }
        const int before = wipe.completions();
        for (int contact = 1; contact <= 300; ++contact) {
            wiped.ITriggerStay(*target, *tool);
            if (contact == 50) {
                player.Wait(0.2f);
                EXPECT_NEAR(sprite.color.a, 0.5f, 0.011f);
            }
            if (contact == 101) {
                EXPECT_FALSE(target->IsDoomed() || wipe.completions() != before) << "after 101";
            } else if (contact == 102) {
                EXPECT_TRUE(target->IsDoomed()) << "after 102";
            }
        }
        player.Frame();
        EXPECT_EQ(wipe.completions(), before + 1);
    }
}

TEST_F(Treatment, AStoredLookOutOfRangeDressesInTheFirstAndTheOtherToolsAreStillDressed) {
    Store::SetInt("tissue", 99);
    Store::SetInt("tweezer", 2);
    Store::SetInt("tray", -4);
    Store::SetInt("gel", 1);
    for (const char* scene : {SceneNames::kEarTreatment, SceneNames::kNoseTreatment}) {
        SCOPED_TRACE(scene);
        Open(scene);
        for (const AssetList& looks : EarCategoryUiManager::Instance->assetLists) {
            const int expected = looks.inventoryItems == InventoryItems::Tweezer ? 2
                                 : looks.inventoryItems == InventoryItems::Gel   ? 1
                                                                                 : 0;
            const Assets& worn = looks.asset.at(expected);
            const bool second =
                looks.inventoryItems == InventoryItems::Tissue || looks.inventoryItems == InventoryItems::Tweezer;
            for (const Thing& tool : looks.perfab) {
                EXPECT_EQ(tool->Get<SpriteRenderer>()->sprite, second ? worn.assetSprite_2 : worn.assetSprite_1)
                    << tool->name;
            }
        }
    }
}

}  // namespace

namespace {

// The dropper's glove takes it by its grip to where its tip, from which the drops fall, is on the injury; copied, the
// drop falls.
TEST_F(Treatment, TheDroppersGloveEndsWithItsTipOnTheInjury) {
    Open(SceneNames::kNoseTreatment);
    const Thing dropper = Registered("Dropper");
    const Thing injury = Registered("Injury-1");
    const auto carrying = [&]() -> Handle<content::kit::GloveHint> {
        for (const Handle<content::kit::GloveHint>& glove : FindComponents<content::kit::GloveHint>()) {
            if (glove->IsLive() && !glove->path.empty() && dropper->IsActive() && Fitted<drag>(dropper) &&
                Distance(glove->Route().front(), OnScreen(dropper->Position().xy())) < 200)
                return glove;
        }
        return nullptr;
    };
    player.interruption = [&] { return static_cast<bool>(carrying()); };
    try {
        PlayToClaim(player);
        FAIL() << "no glove on the dropper";
    } catch (const Interrupted&) {
    }
    player.Wait(1);
    const Handle<content::kit::GloveHint> glove = carrying();
    ASSERT_TRUE(glove);
    const std::vector<Vec2> route = glove->Route();
    const Vec2 target = OnScreen(injury->Position().xy());
    // Within a fingertip of the injury's middle, where the glove ends and where the tip stands with the finger there.
    constexpr float kNear = 40;
    EXPECT_LT(Distance(route.back(), target), kNear);

    // Copied along its way, the glove brings the tip onto the injury, and the drop falls.
    player.interruption = nullptr;
    const Player::Aside aside(player);
    const auto dropped = [] { return NoseCategoryGameManager::Instance->counterForDropper > 0; };
    const auto tip = [&] { return OnScreen(dropper->Position().xy() + content::salon::TipOffset(*dropper)); };
    player.PressAt(route.front());
    const Vec2 taken = route.front() + Vec2(2, 2);
    player.MoveTo(taken);
    EXPECT_LT(Distance(route.back() + (tip() - taken), target), kNear);
    for (std::size_t i = 1; i < route.size(); ++i) player.MoveTo(route[i]);
    player.Release();
    EXPECT_TRUE(player.Within(2, dropped));
}

}  // namespace

namespace {

// Where the work is a rub, the glove that brings the tool rubs over the target, and a child who copies it (along its
// way, for as long as it stays down) finishes the work; where a copy leaves some of it, the glove comes back within
// the step's wait to rub over what is left. The face's first dust layer with the puff, the ear canal with the bud, a
// pimple's pus and the glue with the tissue.
TEST_F(Treatment, CopyingTheRubbingGloveFinishesTheRub) {
    using content::kit::GloveHint;
    struct Step {
        const char* name;
        const char* scene;
        const char* entry;
        const char* tool;
        std::function<bool()> armed, done;
    };
    const auto gone = [](const char* id) {
        return [id] {
            const Handle<GameObject> target = FindObject(id);
            return !target || target->IsDoomed();
        };
    };
    const auto ear = []() -> EarCategoryGameManager& { return *EarCategoryGameManager::Instance; };
    const Step steps[] = {
        {"the first dust layer", SceneNames::kNoseTreatment, "face", "Face Glow",
         [] {
             const Thing layer = FindObject("Dust Layer 1");
             return layer && Fitted<NoseCategoryFadingDetection>(layer);
         },
         gone("Dust Layer 1")},
        {"the ear canal", SceneNames::kEarTreatment, "ear", "Ear Bud",
         [] { return static_cast<bool>(Fitted<EarBoundDrag>(Registered("Ear Bud"))); },
         [&] { return !Fitted<PimpleIK>(ear().earBudIKColliders.front()); }},
        {"the second pimple's pus", SceneNames::kEarTreatment, "ear", "Tissue Box",
         [] {
             const Thing pus = FindObject("Pimple-2 Pus-1");
             return pus && Fitted<EarCategoryFading>(pus);
         },
         gone("Pimple-2 Pus-1")},
        {"the glue", SceneNames::kEarTreatment, "ear", "Tissue Box",
         [] { return static_cast<bool>(Fitted<GlueFading>(&Registered("Second Glue Parent")->Child(0))); },
         [&] { return ear().glueFadingCounter > 0; }},
    };
    // The glove that carries the tool and rubs, as it shows now.
    const auto rubbing = [](Thing tool) -> Handle<GloveHint> {
        for (const Handle<GloveHint>& glove : FindComponents<GloveHint>()) {
            if (glove->IsLive() && glove->rubLegs > 0 && tool->IsActive() &&
                Distance(glove->Route().front(), OnScreen(content::salon::WorkingEndOf(*tool))) < 400)
                return glove;
        }
        return nullptr;
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ReloadMap();
        const auto reached = [&] {
            const bool open = Scenes::Current() == step.scene &&
                              (EarCategoryGameManager::Instance || NoseCategoryGameManager::Instance);
            return open && step.armed() && rubbing(Registered(step.tool));
        };
        player.interruption = reached;
        try {
            OpenCategory(player, step.entry);
            PlayToClaim(player);
            FAIL() << "no rubbing glove on the tool";
        } catch (const Interrupted&) {
        }
        player.interruption = nullptr;
        const Player::Aside aside(player);
        constexpr int kMostCopies = 3;
        constexpr float kStepsWait = 2;
        int copies = 0;
        for (; copies < kMostCopies && !step.done(); ++copies) {
            ASSERT_TRUE(player.Within(kStepsWait, [&] { return static_cast<bool>(rubbing(Registered(step.tool))); }))
                << "no glove came back to rub over what was left after " << copies << " copies";
            const Handle<GloveHint> glove = rubbing(Registered(step.tool));
            // One touch of it, as its fingertip goes from its press to its lift, frame by frame; copied so.
            const auto sight = [&]() -> std::optional<GloveSight> {
                for (const GloveSight& seen : DrawnGloveSights()) {
                    if (seen.hand == glove->gameObject()) return seen;
                }
                return std::nullopt;
            };
            const float cycle = glove->CycleSeconds() + 1;
            ASSERT_TRUE(player.Within(cycle, [&] { return sight() && !sight()->pressed; }));
            ASSERT_TRUE(player.Within(cycle, [&] { return sight() && sight()->pressed; }));
            std::vector<Vec2> way;
            for (std::optional<GloveSight> seen = sight(); seen && seen->pressed; player.Frame(), seen = sight())
                way.push_back(seen->tip);
            player.PressAt(way.front());
            for (const Vec2 point : way | std::views::drop(1))
                player.MoveTo(point, Distance(point, player.Finger()) * player.options.fps * 1.001f + 1);
            player.Release();
            player.Within(1.5f, step.done);
        }
        EXPECT_TRUE(step.done()) << "after " << copies << " copies";
        EXPECT_LE(copies, 2);
    }
}

}  // namespace
