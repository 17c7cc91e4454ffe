#include "playtest/plays/lips.h"
#include "content/kit/kit.h"
#include "frame/played_game.h"
#include "playtest/plays/teeth_and_lips.h"
#include "support/engine_test.h"
#include "teethlips/hub/game_manager.h"
#include "teethlips/hub/scene_services.h"
#include "teethlips/hub/ui_manager.h"
#include "teethlips/lips/pimples.h"
#include "teethlips/lips/repair_glue.h"
#include "teethlips/lips/tool_drags.h"
#include "teethlips/teeth/dirt.h"

namespace {

using namespace playtest;
using namespace teethlips;
using testing::ElementsAreArray;
using LipsTools = EngineTest;
using LipsLevels = PlayedGame;

Vec2 ScreenOf(Vec3 world) { return Camera::Main()->WorldToScreen(world); }

/// One kind of drag on a tool that stands in a moved, turned and scaled space, or in none.
struct DragCase {
    const char* name;
    std::function<void(GameObject&)> addDrag;
    Vec2 spaceAt;
    float spaceAngle, spaceScale, toolAngle;
};

std::vector<DragCase> DragCases() {
    const auto teeth = [](GameObject& tool) { tool.Add<BaseDrag>(); };
    const auto lips = [](GameObject& tool) { tool.Add<BottomLipsTweezerDrag>(); };
    return {{"teeth, plain", teeth, {}, 0, 1, 0},
            {"teeth, turned", teeth, {}, 0, 1, -70},
            {"teeth, in a turned and shrunk space", teeth, {1, -2}, 40, 0.5f, 25},
            {"lips, plain", lips, {}, 0, 1, 0},
            {"lips, turned", lips, {}, 0, 1, 110},
            {"lips, in a moved and grown space", lips, {-1, 1.5}, -30, 2, -15}};
}

GameObject& AddTool(const DragCase& c) {
    GameObject& space = CreateObject("Space", c.spaceAt).SetLocalAngle(c.spaceAngle).SetLocalScale(c.spaceScale);
    GameObject& tool = space.AddChild("Tool", {0.4, 0.3}).SetLocalAngle(c.toolAngle);
    tool.Add<BoxCollider>(Vec2(0.6, 0.6) / c.spaceScale);
    c.addDrag(tool);
    return tool;
}

TEST_F(LipsTools, ADraggedToolStaysUnderThePointerWhateverItsTurnOrSpaceAndReturnsToWhereItWasTaken) {
    content::kit::AddMainCamera(5);
    for (const DragCase& c : DragCases()) {
        GameObject& tool = AddTool(c);
        // Taken while it slides in, it stops sliding where it is.
        Tween::LocalMove(tool, {-0.6, -0.7, tool.LocalPosition().z}, 1);
        Advance(0.4);
        const Vec3 start = tool.LocalPosition();
        Press(ScreenOf(tool.Position()));
        for (const Vec2 world : {Vec2(0.5, -1), Vec2(-1.2, 2), Vec2(1.5, 0.5)}) {
            MoveTo(ScreenOf(world));
            Frame();
            EXPECT_NEAR(Distance(tool.Position().xy(), world), 0, 0.01) << c.name;
        }
        Release(ScreenOf(tool.Position()));
        Advance(1);
        EXPECT_NEAR(Distance(tool.LocalPosition(), start), 0, 0.001) << c.name << ": back where it was taken";
        Destroy(*tool.Parent());
        Frame();
    }
}

TEST_F(LipsTools, AReleaseAfterAPressThatWasNotTakenLeavesTheToolWhereItIs) {
    content::kit::AddMainCamera(5);
    for (const DragCase& c : DragCases()) {
        GameObject& tool = AddTool(c);
        const Vec3 start = tool.Position();
        LoadingCheck::isLoadingOpem = true;
        Press(ScreenOf(start));
        MoveTo(ScreenOf(start) + Vec2(150, 80));
        LoadingCheck::isLoadingOpem = false;
        Release(ScreenOf(start) + Vec2(150, 80));
        Advance(0.3);
        EXPECT_NEAR(Distance(tool.Position(), start), 0, 0.001) << c.name;
        Destroy(*tool.Parent());
        Frame();
    }
}

void LoadLips(Player& player, TeethAndLips part) {
    const int loads = Scenes::LoadCount();
    TeethAndLipsSelector::teethAndLips = part;
    Scenes::Load(SceneNames::kTeethAndLips);
    player.WaitUntil("the scene", [loads] { return Scenes::LoadCount() != loads; });
}

/// The bottom lips, zoomed in on, with nothing done yet.
void OpenBottomLips(Player& player) {
    LoadLips(player, TeethAndLips::BottomLips);
    const BottomLipsTreatmentData& data = teethlips::Game().bottomLipsTreatmentData;
    player.Tap(data.simpleLipsObject);
    player.Tap(data.simpleLipsObject);
    player.WaitUntil("the close-up", [&] { return data.treatmentParent->IsActive(); });
}

// A tool tapped while it slides in stops where the finger found it, and stays there, and works from there.
TEST_F(LipsLevels, AToolTappedWhileItSlidesInStopsWhereItIsAndWorksFromThere) {
    const auto tweezerComingIn = [&] {
        OpenLevel(player, 12);
        const BottomLipsTreatmentData& data = teethlips::Game().bottomLipsTreatmentData;
        for (int tap = 0; tap < 2; ++tap) player.Tap(data.simpleLipsObject);
        const Handle<GameObject> tweezer = data.bottomLipsInjuryData.tool;
        player.WaitUntil("the tweezer to come in", [&] { return Tween::IsTweening(tweezer); });
        return tweezer;
    };
    BootToMap(player);
    Handle<GameObject> tweezer = tweezerComingIn();
    player.WaitUntil("the tweezer to arrive", [&] { return !Tween::IsTweening(tweezer); });
    const Vec3 rest = tweezer->Position();
    GoHome(player);

    tweezer = tweezerComingIn();
    player.WaitUntil("the tweezer in reach", [&] { return Player::CanPress(tweezer); });
    ASSERT_TRUE(Tween::IsTweening(tweezer));
    player.PressAt(*Player::Aim(tweezer));
    const Vec3 taken = tweezer->Position();
    player.Release();
    player.Wait(1);
    EXPECT_LT(Distance(tweezer->Position(), taken), 0.01f) << "it stays where it was taken";
    EXPECT_GT(Distance(tweezer->Position(), rest), 0.05f) << "it was taken before the end of its slide";
    const BottomLipsInjuryData& injuries = teethlips::Game().bottomLipsTreatmentData.bottomLipsInjuryData;
    const Handle<GameObject> glass = injuries.gLassObject;
    const auto armed = [glass] {
        const Handle<BoxCollider> box = glass && glass->IsActive() ? glass->Get<BoxCollider>() : nullptr;
        return box && box->IsLive() && !box->IsDoomed();
    };
    ASSERT_TRUE(armed());
    player.Use(tweezer, ColliderOf(injuries.toolTriggerObject), ColliderOf(glass), [&] { return !armed(); });
    player.Release();
    EXPECT_FALSE(armed()) << "the tweezer takes the glass piece from where it was stopped";
}

// The lips' hints that come a moment after their step starts end with the step as the teeth's do: the tweezer is taken
// as it slides in, the step ends before its hint's time, and no hint of that step shows afterwards.
TEST_F(LipsLevels, NoHintStillToComeWhenItsStepEndsShowsAfterIt) {
    BootToMap(player);
    OpenLevel(player, 12);
    const BottomLipsTreatmentData& data = teethlips::Game().bottomLipsTreatmentData;
    for (int tap = 0; tap < 2; ++tap) player.Tap(data.simpleLipsObject);
    const Handle<GameObject> tweezer = data.bottomLipsInjuryData.tool;
    const Handle<GameObject> hint = FindComponent<TeethAndLipsIndicationManager>()
                                        ->GetMultiSideIndicationData(BottomLipsTweezerDrag::kCues.hint)
                                        .indication;
    ASSERT_TRUE(hint);
    const auto shown = [&] { return hint->IsActiveSelf(); };
    player.WaitUntil("the tweezer to come in", [&] { return Tween::IsTweening(tweezer); });
    {
        const Player::Aside hasty(player);
        ASSERT_TRUE(player.TryPress(tweezer, 1, false, shown)) << "the tweezer could not be taken at once";
        ASSERT_FALSE(shown()) << "the hint came before the step could end";
        Hub::OnBottomLipsPimplePopEvent();
        EXPECT_FALSE(player.Within(1.5f, shown)) << "the hint came after its step, the tweezer still held";
        player.Release();
    }
    EXPECT_FALSE(player.Within(0.5f, shown)) << "the hint came after its step and its tweezer";
}

TEST_F(LipsLevels, EveryHintThatALipsLevelAsksForHasItsObject) {
    const std::map<TeethAndLips, std::vector<std::string_view>> hints{
        {TeethAndLips::BottomLips,
         {"Bottom Lips Double Tap", "Bottom Lips Lips Tweezer Drag", "Bottom Lips Lips Tweezer Indication",
          "Bottom Lips Pimple Pop Indication", "Bottom Lips Red Lips Indication", "Bottom Lips Repair Glue Indication",
          "Bottom Lips Tissue Drag Indication", "Bottom Lips Tissue Indication",
          "Bottom Lips Worms Tweezer Drag Indication", "Bottom Lips Worms Tweezer Indication"}},
        {TeethAndLips::UpperLips,
         {"Upper Lips Double Tap", "Upper Lips Repair Glue Drag Indication", "Upper Lips Repair Glue Indication",
          "Upper Lips Tissue Box Drag Indication", "Upper Lips Tissue Box Indication",
          "Upper Lips Tweezer Drag Indication", "Upper Lips Tweezer Indication"}}};
    BootToMap(player);
    for (const auto& [part, ids] : hints) {
        LoadLips(player, part);
        const auto manager = FindComponent<TeethAndLipsIndicationManager>();
        for (const std::string_view id : ids) EXPECT_TRUE(manager->GetMultiSideIndicationData(id).indication) << id;
    }
}

TEST_F(LipsLevels, AWipedSpotCountsOnceHoweverManyContactsComeInOneFrame) {
    BootToMap(player);
    OpenBottomLips(player);
    TeethAndLipsGameManager& game = teethlips::Game();
    const BottomLipsTreatmentData& data = game.bottomLipsTreatmentData;
    struct Case {
        const char* name;
        Handle<GameObject> spot;
        LipsWipeTarget& wipe;
        const int& counter;
    };
    const Handle<GameObject> pus = data.bottomLipsPimplesData.pimpleData.at(0).pimpleDirtyLayer;
    const Handle<GameObject> glue = data.bottomLipsRepairGlueData.glueData.at(0).glue;
    GameObject& tissue = *data.bottomLipsPimplesData.tissueTool;
    for (const Case& c :
         {Case{"pus", pus, pus->Add<BottomLipsTIssueFadingActivity>(), game.counterForPimpleRemoval},
          {"glue", glue, glue->Add<BottomLipsRepairGlueTissueFadingActivity>(), game.counterForRepairGlue}}) {
        for (int contact = 0; contact < 101; ++contact) c.wipe.ITriggerStay(*c.spot, tissue);
        EXPECT_FALSE(c.spot->IsDoomed()) << c.name;
        EXPECT_EQ(c.counter, 0) << c.name;
        for (int contact = 0; contact < 40; ++contact) c.wipe.ITriggerStay(*c.spot, tissue);
        EXPECT_TRUE(c.spot->IsDoomed()) << c.name;
        EXPECT_EQ(c.counter, 1) << c.name;
        player.Frame();
        EXPECT_FALSE(c.spot) << c.name;
    }
    EXPECT_FALSE(game.nextButton->gameObject().IsActive());
}

/// "Activity 0 Started", then each later one completes its forerunner and starts.
std::vector<std::string> ActivitySteps(int last) {
    std::vector<std::string> steps{"Activity_0_Started"};
    for (int activity = 1; activity <= last; ++activity) {
        steps.push_back(fmt::format("Activity_{}_Completed", activity - 1));
        steps.push_back(fmt::format("Activity_{}_Started", activity));
    }
    return steps;
}

TEST_F(LipsLevels, EachLevelReportsItsActivitiesAndPaysFiftyOrAHundredWithTheAd) {
    struct Case {
        int level;
        bool upper, doubled;
        int lastActivity, pay;
    };
    BootToMap(player);
    for (const Case& c : {Case{12, false, false, 11, 50}, {18, true, true, 9, 100}, {12, false, true, 11, 100}}) {
        const int coins = Store::GetInt("Coins");
        player.events.clear();
        OpenLevel(player, c.level);
        if (c.upper) {
            PlayUpperLipsTreatment(player);
            ChoosePiercing(player, 1);
        } else {
            PlayBottomLipsTreatment(player);
        }
        PhotoAndClaim(player, c.doubled);
        player.WaitUntil("the next level", [] { return Scenes::Current() != SceneNames::kTeethAndLips; });

        std::vector<std::string> steps;
        const std::string level = fmt::format("_L_{}_", c.level);
        for (const std::string& event : player.events) {
            if (const auto at = event.find(level + "Activity_"); at != std::string::npos)
                steps.push_back(event.substr(at + level.size()));
        }
        EXPECT_THAT(steps, ElementsAreArray(ActivitySteps(c.lastActivity))) << c.level;
        EXPECT_EQ(TimesSent(level + "Completed"), 1) << c.level;
        EXPECT_EQ(Store::GetInt("Coins") - coins, c.pay) << c.level;
        GoHome(player);
    }
}

// Played through by pointer, each step of the lips has taken all its targets when the next reports its start: on the
// bottom lips the glass piece and two injuries, three pimples wiped, the worms one at a time, three white, three brown
// and two others, and four glue spots wiped by the end; on the upper lips the same worms before the glue. Half a second
// after a worm is counted, when the tweezer is back, the next worm's step starts (on the upper lips the glue's too).
TEST_F(LipsLevels, EachStepHasTakenAllItsTargetsWhenTheNextReportsItsStart) {
    using Game = TeethAndLipsGameManager;
    struct Count {
        std::string at;
        const char* what;
        int Game::*counter;
        int expected;
    };
    struct Level {
        int number;
        std::vector<Count> counts;
        std::array<int Game::*, 3> worms;
        int timedWorms;
        std::function<Handle<GameObject>()> tip;
    };
    const auto worms = [](int firstWorm, int Game::*white, int Game::*brown, int Game::*other) {
        std::vector<Count> counts;
        for (int worm = 0; worm <= 8; ++worm) {
            const std::string at = fmt::format("Activity_{}_Started", firstWorm + worm);
            counts.push_back({at, "white worms", white, std::min(worm, 3)});
            counts.push_back({at, "brown worms", brown, std::clamp(worm - 3, 0, 3)});
            counts.push_back({at, "other worms", other, std::max(worm - 6, 0)});
        }
        return counts;
    };
    std::vector<Count> bottom =
        worms(3, &Game::counterForWhiteWorms, &Game::counterForBrownWorms, &Game::counterForOtherWorms);
    bottom.push_back({"Activity_2_Started", "injuries", &Game::counterForLipsInjury, 3});
    bottom.push_back({"Activity_3_Started", "pimples wiped", &Game::counterForPimpleRemoval, 3});
    bottom.push_back({"Completed", "glue spots wiped", &Game::counterForRepairGlue, 4});
    const Level levels[] = {
        {12,
         bottom,
         {&Game::counterForWhiteWorms, &Game::counterForBrownWorms, &Game::counterForOtherWorms},
         7,
         [] { return teethlips::Game().bottomLipsTreatmentData.wormData.toolTriggerTool; }},
        {18,
         worms(1, &Game::counterForUpperLipsWhiteWorms, &Game::counterForUpperLipsBrownWorms,
               &Game::counterForUpperLipsOtherWorms),
         {&Game::counterForUpperLipsWhiteWorms, &Game::counterForUpperLipsBrownWorms,
          &Game::counterForUpperLipsOtherWorms},
         8,
         [] { return teethlips::Game().upperLipsTreatmentData.upperLipsWormsData.toolTriggerTool; }},
    };
    const auto key = [](const Count& count) { return fmt::format("{} at {}", count.what, count.at); };
    BootToMap(player);
    for (const Level& level : levels) {
        SCOPED_TRACE(level.number);
        ReloadMap();
        std::map<std::string, int> seen;
        // When each worm was counted, when the tweezer's tip took its pieces, and when a step started.
        std::vector<double> counted, picked, started;
        bool carrying = false;
        std::size_t heard = player.events.size();
        const std::string of = fmt::format("_L_{}_", level.number);
        player.interruption = [&] {
            if (!Game::Instance) return false;
            int worms = 0;
            for (int Game::*kind : level.worms) worms += teethlips::Game().*kind;
            if (worms > std::ssize(counted)) counted.push_back(Time::Now());
            const bool carries = level.tip()->ChildCount() > 0;
            if (carries && !carrying) picked.push_back(Time::Now());
            carrying = carries;
            for (; heard < player.events.size(); ++heard) {
                if (player.events[heard].find(of + "Activity_") != std::string::npos &&
                    player.events[heard].ends_with("_Started"))
                    started.push_back(Time::Now());
                for (const Count& count : level.counts) {
                    if (player.events[heard].ends_with(of + count.at))
                        seen[key(count)] = teethlips::Game().*count.counter;
                }
            }
            return false;
        };
        OpenLevel(player, level.number);
        PlayToClaim(player);
        player.interruption = nullptr;
        for (const Count& count : level.counts) {
            ASSERT_TRUE(seen.contains(key(count))) << key(count) << " never came";
            EXPECT_EQ(seen[key(count)], count.expected) << key(count);
        }
        ASSERT_EQ(counted.size(), 8u);
        // A worm is counted 1.6 s after the tweezer has taken it.
        ASSERT_EQ(picked.size(), 8u);
        for (int worm = 0; worm < 8; ++worm) {
            EXPECT_NEAR(counted[worm] - picked[worm], 1.6, 2.0 / player.options.fps) << "worm " << worm + 1;
        }
        for (int worm = 0; worm < level.timedWorms; ++worm) {
            const auto next = std::ranges::lower_bound(started, counted[worm]);
            ASSERT_NE(next, started.end()) << "worm " << worm + 1;
            EXPECT_NEAR(*next - counted[worm], 0.5, 2.0 / player.options.fps) << "worm " << worm + 1;
        }
    }
}

// The plain lips take two taps: one changes nothing, the second zooms in and starts the first treatment.
TEST_F(LipsLevels, ThePlainLipsTakeTwoTapsToOpenTheTreatment) {
    struct Case {
        int level;
        std::function<Handle<GameObject>()> lips;
    };
    const auto armed = [](const Handle<GameObject>& target) {
        const auto box = target ? target->Get<BoxCollider>() : nullptr;
        return box && box->IsLive() && !box->IsDoomed();
    };
    BootToMap(player);
    for (const Case& c : {Case{12, [] { return teethlips::Game().bottomLipsTreatmentData.simpleLipsObject; }},
                          Case{18, [] { return teethlips::Game().upperLipsTreatmentData.lips.at(0); }}}) {
        SCOPED_TRACE(c.level);
        ReloadMap();
        OpenLevel(player, c.level);
        const Handle<GameObject> lips = c.lips();
        player.WaitUntil("the lips to take taps", [&] { return armed(lips); });
        player.Wait(1);
        const std::string opened = fmt::format("_L_{}_Activity_1_Started", c.level);
        const float size = Camera::Main()->orthographicSize;
        player.Tap(lips);
        player.Wait(1.5f);
        EXPECT_TRUE(armed(lips));
        EXPECT_EQ(TimesSent(opened), 0);
        EXPECT_EQ(Camera::Main()->orthographicSize, size);
        player.Tap(lips);
        player.Wait(1.5f);
        EXPECT_FALSE(armed(lips));
        EXPECT_EQ(TimesSent(opened), 1);
        EXPECT_LT(Camera::Main()->orthographicSize, size);
        GoHome(player);
    }
}

TEST_F(LipsLevels, TheLipsEntriesAndALockedPiercingOpenThroughAnAdAndStayOpen) {
    constexpr int kLocked = 5;
    BootToMap(player);
    OpenCategory(player, "bottom-lips");
    GoHome(player);
    OpenCategory(player, "upper-lips");
    EXPECT_EQ(TimesSent("Rewarded_Shown"), 2);
    PlayUpperLipsTreatment(player);
    ChoosePiercing(player, kLocked);
    EXPECT_EQ(TimesSent("Rewarded_Shown"), 3);
    EXPECT_EQ(Store::GetInt(fmt::format("lipsPiercing{}", kLocked)), 1);
    GoHome(player);

    player.Restart();
    BootToMap(player);
    OpenCategory(player, "bottom-lips");
    GoHome(player);
    OpenCategory(player, "upper-lips");
    EXPECT_EQ(TimesSent("Rewarded_Shown"), 3);
    // Only the badge of the piercing that was bought is gone.
    const auto& badges = TeethAndLipsUiManager::instance->lipsRewardIcon;
    for (int badge = 0; badge < std::ssize(badges); ++badge) {
        EXPECT_EQ(badges[badge]->IsActiveSelf(), badge + TeethAndLipsUiManager::kFreePiercings != kLocked) << badge;
    }
    PlayUpperLipsTreatment(player);
    ChoosePiercing(player, kLocked);
    EXPECT_EQ(TimesSent("Rewarded_Shown"), 3);
    EXPECT_EQ(teethlips::Game().upperLipsTreatmentData.LipsPiercing.lipsPiercing->sprite,
              teethlips::Game().upperLipsTreatmentData.LipsPiercing.piercingList.at(kLocked));
}

}  // namespace

namespace {

bool PartOf(const GameObject& thing, const GameObject& tool) {
    for (const GameObject* at = &thing; at; at = at->Parent().get()) {
        if (at == &tool) return true;
    }
    return false;
}

/// The box with which a tool takes its work: its tip's, wherever that lies among its parts, or its own.
Handle<Collider> WorkingBoxOf(GameObject& tool) {
    if (const Handle<GameObject> tip = tool.Find("Tip")) return tip->Get<Collider>();
    for (GameObject* part : tool.Children()) {
        if (const Handle<GameObject> tip = part->Find("Tip")) return tip->Get<Collider>();
    }
    return tool.Get<Collider>();
}

/// What a glove that carries a tool asks for, as a child who copies it would find it.
struct Carry {
    std::string tool;
    Vec2 end;
    std::string At() const { return fmt::format("({:.0f}, {:.0f})", end.x, end.y); }
    /// In pixels, from the glove's end to the nearest thing that takes work there, and how far the working end comes
    /// from it; both infinite if there is none.
    float fingerOff, workingEndOff;
};

/// With the finger at the glove's end, where the tool's working end would be: the tool goes under the finger, and the
/// brush no farther than the rules let it.
Carry CarryOf(const SeenHint& glove) {
    GameObject& tool = *glove.pointsAt;
    const Camera& camera = *Camera::Main();
    Vec3 at{camera.ScreenToWorld(glove.end), tool.Position().z};
    if (const auto brush = tool.Get<TeethBrushBoundedDrag>()) {
        const Rect bounds{{brush->xMin, brush->yMin}, {brush->xMax, brush->yMax}};
        at = tool.Parent()->TransformPoint({bounds.Clamp(tool.Parent()->InverseTransformPoint(at).xy()), 0});
    }
    const Handle<Collider> working = WorkingBoxOf(tool);
    const Vec2 shift = at.xy() - tool.Position().xy();
    const Rect moved{working->Bounds().min + shift, working->Bounds().max + shift};
    const auto screenBox = [&](const Rect& box) {
        Rect onScreen{camera.WorldToScreen({box.min, 0}), camera.WorldToScreen({box.min, 0})};
        onScreen.Include(camera.WorldToScreen({box.max, 0}));
        return onScreen;
    };
    const Rect workingOnScreen = screenBox(moved);
    Carry carry{tool.name, glove.end, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    for (const Handle<Collider>& other : FindComponents<Collider>()) {
        if (!other->IsLive() || !other->isTrigger || PartOf(other->gameObject(), tool)) continue;
        const Rect box = screenBox(other->Bounds());
        const float workingOff = box.Overlaps(workingOnScreen) ? 0
                                                               : Distance(box.Clamp(workingOnScreen.Centre()),
                                                                          workingOnScreen.Clamp(box.Centre()));
        if (workingOff < carry.workingEndOff ||
            (workingOff == carry.workingEndOff && Distance(box.Clamp(glove.end), glove.end) < carry.fingerOff)) {
            carry.workingEndOff = workingOff;
            carry.fingerOff = Distance(box.Clamp(glove.end), glove.end);
        }
    }
    return carry;
}

}  // namespace

// Every glove that carries a tool in the teeth and both lips levels ends inside the window, and with the finger there
// the tool's working end lies on something that it works on, no more than a fingertip's reach from the finger: the
// tools are held near their working ends, so that a child who copies the glove sees it point at the target, not at
// bare skin, and reaches every target, the brush within the box the rules keep it in.
TEST_F(LipsLevels, WithTheFingerAtTheEndOfEachCarryingGloveTheWorkingEndIsOnATarget) {
    constexpr float kFingertip = 60;
    struct Level {
        int number;
        std::function<void(Player&)> play;
    };
    const Level levels[] = {
        {11, [](Player& p) { PlayTeeth(p); }},
        {12, [](Player& p) { PlayBottomLipsTreatment(p); }},
        {18, [](Player& p) { PlayUpperLipsTreatment(p); }},
    };
    BootToMap(player);
    for (const Level& level : levels) {
        SCOPED_TRACE(level.number);
        std::map<std::string, int> seen;
        std::set<std::pair<std::string, std::pair<int, int>>> measured;
        player.interruption = [&] {
            for (const SeenHint& glove : ShownHints()) {
                if (glove.gesture != Gesture::Drag || glove.mark || glove.sweeps || !glove.pointsAt) continue;
                const Handle<BaseDrag> drag = glove.pointsAt->GetInParents<BaseDrag>();
                if (!drag) continue;
                SeenHint carrying = glove;
                carrying.pointsAt = drag->gameObject();
                const auto key =
                    std::pair(carrying.pointsAt->name, std::pair(int(glove.end.x) / 8, int(glove.end.y) / 8));
                if (!measured.insert(key).second) continue;
                const Carry carry = CarryOf(carrying);
                ++seen[carry.tool];
                EXPECT_TRUE(Screen::kRect.Contains(carry.end))
                    << carry.tool << ": the glove ends outside the window, at " << carry.At();
                EXPECT_LE(carry.workingEndOff, 4)
                    << carry.tool << ": with the finger at " << carry.At() << ", the working end meets nothing";
                // The rules turn the pliers over for a lower tooth and hold them as far above it as below an upper one,
                // which fixes how far the jaws reach from the finger.
                if (carry.tool == "Pliers") continue;
                EXPECT_LE(carry.fingerOff, kFingertip)
                    << carry.tool << ": the glove ends at " << carry.At() << ", away from what the tool works on";
            }
            return false;
        };
        OpenLevel(player, level.number);
        level.play(player);
        player.interruption = nullptr;
        EXPECT_FALSE(seen.empty()) << "no carrying glove was seen";
        GoHome(player);
    }
}

bool IsArmedTarget(Handle<GameObject> target) {
    const Handle<BoxCollider> box = target ? target->Get<BoxCollider>() : nullptr;
    return box && box->IsLive();
}

// The lips' tools ask for themselves again as the teeth's do: the injury tweezer, picked up and put down with the glass
// still in the lip, shows its glove again half a second later, and not while it is held.
TEST_F(LipsLevels, ATweezerPutDownWithItsWorkNotDoneShowsItsGloveAgainHalfASecondLater) {
    BootToMap(player);
    OpenLevel(player, 12);
    const BottomLipsTreatmentData& data = teethlips::Game().bottomLipsTreatmentData;
    for (int tap = 0; tap < 2; ++tap) player.Tap(data.simpleLipsObject);
    const Handle<GameObject> tweezer = data.bottomLipsInjuryData.tool;
    const Handle<GameObject> hint = FindComponent<TeethAndLipsIndicationManager>()
                                        ->GetMultiSideIndicationData(BottomLipsTweezerDrag::kCues.hint)
                                        .indication;
    const auto gloveShown = [&] {
        return hint->IsActiveSelf() && std::ranges::any_of(ShownHints(), [&](const SeenHint& seen) {
                   return SameObjectOrPart(seen.pointsAt, tweezer);
               });
    };
    player.WaitUntil("the tweezer's glove", gloveShown);
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        const Player::Aside idly(player);
        ASSERT_TRUE(player.TryPress(tweezer, 2));
        EXPECT_FALSE(player.Within(0.4f, [&] { return hint->IsActiveSelf(); })) << "the hint showed while held";
        player.Release();
        EXPECT_FALSE(player.Within(0.35f, [&] { return hint->IsActiveSelf(); }))
            << "the hint came back before its time";
        EXPECT_TRUE(player.Within(0.3f, gloveShown)) << "no glove showed on the tweezer after the step's wait";
    }
    EXPECT_TRUE(IsArmedTarget(data.bottomLipsInjuryData.gLassObject)) << "the tweezer took the glass";
}
