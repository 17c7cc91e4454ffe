#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/frame.h"
#include "playtest/plays/teeth_and_lips.h"
#include "playtest/steps.h"
#include "teethlips/hub/game_manager.h"
#include "teethlips/hub/scene_services.h"
#include "teethlips/hub/ui_manager.h"
#include "teethlips/teeth/bad_teeth.h"
#include "teethlips/teeth/dirt.h"
#include "teethlips/teeth/drawing_tools.h"
#include "teethlips/teeth/injuries.h"

namespace {

using namespace teethlips;
using playtest::Player;

/// The teeth part in the hands of the playtest's player, who plays it up to the moment a test asks for. The test fails
/// on any logged error but those it expects.
class TeethPart : public testing::Test {
protected:
    ~TeethPart() override { EXPECT_EQ(Log::ErrorCount(), errorsBefore_ + expectedErrors); }

    /// From a fresh start of the part until `reached` holds.
    void PlayUntil(playtest::Condition reached) {
        player.Release();
        if (std::exchange(firstPlay_, false)) playtest::BootToMap(player);
        TeethAndLipsSelector::teethAndLips = TeethAndLips::Teeth;
        const int loads = Scenes::LoadCount();
        Scenes::Load(SceneNames::kTeethAndLips);
        player.WaitUntil("the teeth", [&] { return Scenes::LoadCount() != loads && Instance(); });
        player.interruption = std::move(reached);
        try {
            playtest::PlayTeeth(player);
            ADD_FAILURE() << "the part ended first";
        } catch (const playtest::Interrupted&) {
        }
    }

    static bool Instance() { return static_cast<bool>(TeethAndLipsGameManager::Instance); }
    static TeethAndLipsGameManager& Scene() { return *TeethAndLipsGameManager::Instance; }
    static TeethTreatmentData& Data() { return Scene().teethTreatmentData; }

    /// Whether the player may pick it up.
    static bool Armed(Handle<GameObject> tool) {
        const auto box = tool ? tool->Get<BoxCollider>() : nullptr;
        return box && box->IsLive();
    }
    static Vec2 Middle(Handle<GameObject> object) { return object->Get<Collider>()->Bounds().Centre(); }

    const int errorsBefore_ = Log::ErrorCount();
    int expectedErrors = 0;
    Player player;

private:
    bool firstPlay_ = true;
};

// A step of the teeth ends with the last of its targets: when the next step reports its start, the step before has
// taken them all, neither fewer nor more. The dirt steps end at five spiders, four dust spots, 33 brush spots and two
// paste layers; each injury at its list's end, two pus and two pimples, three glue spots; the marker, the pliers and
// the socket tissue at four teeth; the wires after both braces, and the level after both wires.
TEST_F(TeethPart, EachStepHasTakenAllItsTargetsWhenTheNextReportsItsStart) {
    using Game = TeethAndLipsGameManager;
    struct Count {
        std::string at;
        const char* what;
        std::function<float()> counted;
        float expected;
    };
    const auto counter = [](auto Game::*field) { return [field] { return static_cast<float>(Scene().*field); }; };
    const auto started = [](int activity) { return fmt::format("Activity_{}_Started", activity); };
    std::vector<Count> counts{
        {started(3), "spiders", counter(&Game::counterForTeethDirtSpider), 5},
        {started(4), "dust spots", counter(&Game::counterForTeethDirtDust), 4},
        {started(6), "brush spots", counter(&Game::counterForTeethDirtBrushDirt), 33},
        {started(7), "paste layers", counter(&Game::counterForTeethShower), 2},
        {started(14), "injuries", counter(&Game::counterForTeethInjuriesActivities), 0},
        {started(16), "teeth marked", counter(&Game::counterForTeethMarker), 4},
        {started(17), "teeth pulled", counter(&Game::counterForBrokenTeeth), 4},
        {started(18), "sockets filled", counter(&Game::counterForTweezerTissueTeeth), 4},
        {started(22), "braces", counter(&Game::counterForBracesTeeth), 2},
        {"Completed", "wires", counter(&Game::counterForBracesWireTeeth), 2},
    };
    std::map<std::string, float> seen;
    std::size_t heard = 0;
    bool listed = false;
    player.interruption = [&] {
        if (!listed && Instance()) {
            listed = true;
            // The injury phase's steps, in the order its list gives them, the first at activity 8.
            const TeethInjuryData& injuries = Data().teethInjuryData;
            counts[4].expected = static_cast<float>(injuries.totalActivitiesList.size());
            int activity = 9;
            for (const InjuryActivities kind : injuries.totalActivitiesList) {
                switch (kind) {
                    case InjuryActivities::Worms:
                        counts.push_back({started(activity), "worms", counter(&Game::counterForTeethWorms),
                                          static_cast<float>(injuries.wormsData.size())});
                        break;
                    case InjuryActivities::BlackHead:
                        counts.push_back({started(activity), "black heads", counter(&Game::counterForTeethBlackHead),
                                          static_cast<float>(injuries.blackHeadData.size())});
                        break;
                    case InjuryActivities::Pus:
                        counts.push_back({started(activity), "pus wiped", counter(&Game::counterForTeethPus), 2});
                        break;
                    case InjuryActivities::Pimples:
                        counts.push_back({started(activity), "pimples", counter(&Game::counterForTeethPimple), 2});
                        break;
                    case InjuryActivities::Injury:
                        counts.push_back(
                            {started(activity), "glue wiped", counter(&Game::counterForTeethRepairGlue), 3});
                        break;
                }
                ++activity;
            }
        }
        for (; heard < player.events.size(); ++heard) {
            const std::string& event = player.events[heard];
            for (const Count& count : counts) {
                if (event.ends_with("_L_11_" + count.at)) seen.emplace(count.what, count.counted());
            }
        }
        return false;
    };
    playtest::BootToMap(player);
    playtest::OpenLevel(player, 11);
    playtest::PlayTeeth(player);
    player.interruption = nullptr;
    for (const Count& count : counts) {
        ASSERT_TRUE(seen.contains(count.what)) << count.what << " never ended";
        EXPECT_EQ(seen[count.what], count.expected) << count.what << ", when " << count.at;
    }
}

// Each dirt step hands its tool to the player one second after it reports its start, when the camera has come close;
// and the glue starts two seconds after the fourth socket is counted, once the bar has filled and the black screen
// has come and gone. A run of the pain checker's machine takes 5.2 s: it is ready again, or after its second run
// the marker starts, that long after the tip reaches it.
TEST_F(TeethPart, TheDirtStepsTheGlueAndThePainCheckersMachineKeepTheirTimes) {
    struct Step {
        int activity;
        const char* what;
        std::function<Handle<GameObject>()> tool;
        std::function<bool(const GameObject&)> handedOver;
        /// From the step's start until the tool is the player's.
        double seconds = 1;
    };
    const auto carries = []<class Drag>(Drag*) {
        return [](const GameObject& tool) {
            const auto drag = tool.Get<Drag>();
            return drag && !drag->IsDoomed();
        };
    };
    const auto dirty = [](const char* tool) { return [tool] { return Data().dirtyData.GetRequiredTool(tool); }; };
    const Step steps[] = {
        {2, "Tweezer", dirty("Tweezer"), carries(static_cast<TeethTweezerDrag*>(nullptr))},
        {3, "Tissue", dirty("Tissue"), carries(static_cast<TeethTissueDrag*>(nullptr))},
        {4, "Tooth Paste", dirty("Tooth Paste"), carries(static_cast<TeethToothPasteDrag*>(nullptr))},
        {5, "Brush", dirty("Brush"), carries(static_cast<TeethBrushBoundedDrag*>(nullptr))},
        {6, "Shower", dirty("Shower"), carries(static_cast<TeethShowerDrag*>(nullptr))},
        {7, "Tissue", dirty("Tissue"), carries(static_cast<TeethTissueDrag*>(nullptr))},
        {16, "Pliers", [] { return Data().brokenTeethData.brokenTeethTool; },
         carries(static_cast<Teeth_Piler_Drag*>(nullptr)), 0.5},
    };
    std::map<int, double> started, handedOver;
    std::optional<double> socketsFilled, glueStarted, markerStarted;
    std::vector<float> marks;     // how plain each mark of the marker is when the pliers come
    std::vector<double> machine;  // when the machine's trigger stops taking the tip, and when it takes it again
    bool machineReady = false;
    std::size_t heard = 0;
    player.interruption = [&] {
        if (!Instance()) return false;
        const auto trigger = Data().teethPainCheckerAndMarkerData.painCheckerTrigger->Get<BoxCollider>();
        if (const bool ready = trigger && trigger->IsLive(); ready != machineReady) {
            if (!ready || !machine.empty()) machine.push_back(Time::Now());
            machineReady = ready;
        }
        if (!socketsFilled && Scene().counterForTweezerTissueTeeth == 4) socketsFilled = Time::Now();
        for (; heard < player.events.size(); ++heard) {
            if (player.events[heard].ends_with("_L_11_Activity_18_Started")) glueStarted = Time::Now();
            if (player.events[heard].ends_with("_L_11_Activity_15_Started")) markerStarted = Time::Now();
            if (player.events[heard].ends_with("_L_11_Activity_16_Started")) {
                for (const Teeth& mark : Data().teethPainCheckerAndMarkerData.markerData)
                    marks.push_back(mark.teeth->Parent()->Child(0).Get<SpriteRenderer>()->color.a);
            }
            for (const Step& step : steps) {
                if (player.events[heard].ends_with(fmt::format("_L_11_Activity_{}_Started", step.activity)))
                    started[step.activity] = Time::Now();
            }
        }
        for (const Step& step : steps) {
            if (started.contains(step.activity) && !handedOver.contains(step.activity) &&
                step.handedOver(*step.tool())) {
                handedOver[step.activity] = Time::Now();
            }
        }
        return false;
    };
    playtest::BootToMap(player);
    playtest::OpenLevel(player, 11);
    playtest::PlayTeeth(player);
    player.interruption = nullptr;
    for (const Step& step : steps) {
        ASSERT_TRUE(handedOver.contains(step.activity)) << step.what << " at " << step.activity;
        EXPECT_NEAR(handedOver[step.activity] - started[step.activity], step.seconds, 2.0 / player.options.fps)
            << step.what << " at " << step.activity;
    }
    ASSERT_TRUE(socketsFilled && glueStarted);
    EXPECT_NEAR(*glueStarted - *socketsFilled, 2, 2.0 / player.options.fps);
    // Played with this seed, the check is made with the machine: taken, ready again, taken, and then the marker.
    ASSERT_EQ(machine.size(), 3u);
    ASSERT_TRUE(markerStarted);
    EXPECT_NEAR(machine[1] - machine[0], 5.2, 2.0 / player.options.fps);
    EXPECT_NEAR(*markerStarted - machine[2], 5.2, 2.0 / player.options.fps);
    EXPECT_THAT(marks, testing::ElementsAre(1, 1, 1, 1));
}

// Each taking tool of the teeth is the player's again a set time after it touches a target, as long as targets are
// left: a spider takes 4 s, a worm 3.1 s, a black head 3.5 s, a pimple 2.5 s and a glue spot 1.1 s. The black heads
// are left in place, faded out.
TEST_F(TeethPart, EachTakingToolIsHandedBackAfterItsTimeAtEveryTargetButTheLast) {
    struct Tool {
        const char* what;
        double seconds;
        /// The object that carries the tool's drag now, if any.
        std::function<Handle<GameObject>()> carrier;
        std::function<std::size_t()> targets;
        Handle<GameObject> held;
        std::optional<double> taken;
        std::vector<double> away;
    };
    const auto carrier = []<class Drag>(Drag*) {
        return []() -> Handle<GameObject> {
            for (const Handle<Drag>& drag : FindComponents<Drag>()) {
                if (!drag->IsDoomed()) return drag->gameObject();
            }
            return nullptr;
        };
    };
    const auto& injuries = [] { return Data().teethInjuryData; };
    Tool tools[] = {
        {"spiders", 4, carrier(static_cast<TeethTweezerDrag*>(nullptr)),
         [] { return Data().dirtyData.spiderData.size(); }},
        {"worms", 3.1, carrier(static_cast<Teeth_Tweezer_Drag*>(nullptr)), [&] { return injuries().wormsData.size(); }},
        {"black heads", 3.5, carrier(static_cast<Teeth_Blach_Head_Drag*>(nullptr)),
         [&] { return injuries().blackHeadData.size(); }},
        {"pimples", 2.5, carrier(static_cast<Teeth_Tweezer_Pimple_Drag*>(nullptr)),
         [&] { return injuries().teethPimplesData.size(); }},
        {"glue spots", 1.1, carrier(static_cast<Teeth_Repair_Glue_Drag*>(nullptr)),
         [&] { return injuries().repairGlueData.size(); }},
    };
    std::map<std::string, std::size_t> targets;
    std::vector<float> blackHeads;
    std::size_t heard = 0;
    player.interruption = [&] {
        if (!Instance()) return false;
        for (Tool& tool : tools) {
            if (!targets.contains(tool.what)) targets[tool.what] = tool.targets();
            const Handle<GameObject> now = tool.carrier();
            if (now) {
                if (tool.taken && now == tool.held) tool.away.push_back(Time::Now() - *tool.taken);
                tool.taken.reset();
                tool.held = now;
            } else if (tool.held && !tool.taken) {
                tool.taken = Time::Now();
            }
        }
        for (; heard < player.events.size(); ++heard) {
            if (player.events[heard].ends_with("_L_11_Activity_14_Started")) {
                for (const auto& head : injuries().blackHeadData) {
                    blackHeads.push_back(head.wormBlackLayer->Get<SpriteRenderer>()->color.a);
                }
            }
        }
        return false;
    };
    playtest::BootToMap(player);
    playtest::OpenLevel(player, 11);
    playtest::PlayTeeth(player);
    player.interruption = nullptr;
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.what);
        ASSERT_GT(targets[tool.what], 1u);
        ASSERT_EQ(tool.away.size(), targets[tool.what] - 1);
        for (const double away : tool.away) EXPECT_NEAR(away, tool.seconds, 2.0 / player.options.fps);
    }
    EXPECT_THAT(blackHeads, testing::Each(0));
}

// The glue, its sucker and the cleaner stick each end their step with the last of their points, not before. Each is
// taken at once, as it slides in before its glove has come: the press puts the glove away for good, and none is left
// once the step is over.
TEST_F(TeethPart, EachDrawingToolEndsItsStepWithTheLastOfItsPoints) {
    struct Case {
        const char* what;
        const char* hint;
        std::function<Handle<GameObject>()> tool, points;
        std::function<bool(const GameObject&)> pending;
        std::function<bool()> over;
    };
    const auto glue = [] { return Data().teethGlueData; };
    const auto awaits = []<class Handler>(Handler*) {
        return [](const GameObject& point) {
            const auto handler = point.Get<Handler>();
            return handler && !handler->IsDoomed();
        };
    };
    std::size_t from = 0;
    const auto nextStarted = [&] {
        return std::any_of(player.events.begin() + static_cast<long>(from), player.events.end(),
                           [](const std::string& event) { return event.ends_with("_Started"); });
    };
    const Case cases[] = {
        {"glue", "Teeth Glue", [&] { return glue().tool; }, [&] { return glue().collisionObjects; },
         awaits(static_cast<TeethGlueTrigger*>(nullptr)), nextStarted},
        {"glue sucker", "Teeth Glue Sucker", [&] { return glue().glueSuckerTool; },
         [&] { return glue().collisionObjects; }, awaits(static_cast<TeethGlueSuckerTrigger*>(nullptr)),
         [] { return static_cast<bool>(Scene().OnNextButton); }},
        {"cleaner stick", "Teeth Cleaning", [] { return Data().teethCleaningData.teethCleaningTool; },
         [] { return Data().teethCleaningData.collisionObjects; }, awaits(static_cast<TeethCleaningTrigger*>(nullptr)),
         nextStarted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayUntil([&] {
            if (!Instance() || !Armed(c.tool())) return false;
            const auto points = c.points()->Children();
            return std::ranges::all_of(points, [&](GameObject* point) { return c.pending(*point); });
        });
        from = player.events.size();
        const Handle<GameObject> tool = c.tool();
        const Objects points(c.points()->Children().begin(), c.points()->Children().end());
        const auto pending = [&](const Handle<GameObject>& point) { return c.pending(*point); };
        const auto tip = [tool] { return Middle(tool->Find("Tip")->Child(0)); };
        long done = 0;
        const Player::Aside hasty(player);
        ASSERT_TRUE(player.TryPress(tool, 1, false)) << "the tool could not be taken as it slid in";
        while (!c.over()) {
            const auto next = std::ranges::find_if(points, pending);
            if (next == points.end()) break;
            const Handle<GameObject> point = *next;
            player.Use(
                tool, tip, [point] { return Middle(point); }, [&] { return !pending(point) || c.over(); }, 0.05f);
            done = std::ssize(points) - std::ranges::count_if(points, pending);
            if (c.over() != (done == std::ssize(points))) break;
        }
        player.Release();
        EXPECT_TRUE(c.over()) << "the step goes on after " << done << " of " << points.size();
        EXPECT_EQ(done, std::ssize(points)) << "points done when the step ended";
        player.Wait(1);
        const auto glove =
            FindComponent<TeethAndLipsIndicationManager>()->GetMultiSideIndicationData(c.hint).indication;
        ASSERT_TRUE(glove);
        EXPECT_FALSE(glove->IsActive()) << c.hint << " still shows after its step";
    }
}

// A hint that comes a moment after its step starts ends with the step, however its step ends and whether or not its
// tool was taken before it came: for each kind of step, the tool is taken as its hint is still to come, the step is
// ended as its rules end it (the next step's start, a Next gate, the finish panel) before the hint's time, and once
// time has run on, no hint of that step shows.
TEST_F(TeethPart, NoHintStillToComeWhenItsStepEndsShowsAfterIt) {
    struct Case {
        const char* what;
        std::vector<const char*> hints;
        /// The tool taken at once, if the step has one.
        std::function<Handle<GameObject>()> tool;
        /// What the step arms as it asks for its hints.
        std::function<Handle<GameObject>()> armed;
        std::function<void()> end;
    };
    const auto indication = [](const char* hint) {
        return FindComponent<TeethAndLipsIndicationManager>()->GetMultiSideIndicationData(hint).indication;
    };
    const auto dirty = [](const char* tool) { return [tool] { return Data().dirtyData.GetRequiredTool(tool); }; };
    const auto glue = [] { return Data().teethGlueData.tool; };
    const auto checker = [] { return Data().teethPainCheckerAndMarkerData.painCheckerTool; };
    const auto syringe = [] { return Data().injectionData.tool; };
    const auto wire = [] { return Data().wireBracesData.upBracesWire; };
    const Case cases[] = {
        {"the syringe, ended by the dirt", {"Teeth Injection"}, syringe, syringe, Hub::OnTeethDirtEvent},
        {"the spiders' tweezer, ended by the dust",
         {"Teeth Dirty Tweezer"},
         dirty("Tweezer"),
         dirty("Tweezer"),
         [] { StartDirtStep(TeethDirtActivity::Dust); }},
        {"the dust's tissue, ended at a Next gate",
         {"Teeth Dirty Tissue"},
         dirty("Tissue"),
         dirty("Tissue"),
         [] { Scene().AwaitNextButton([] {}); }},
        {"the pain checker, ended by the marker", {"Teeth Pain Checker"}, checker, checker, Hub::OnTeethMarkerEvent},
        {"the glue, ended by its sucker", {"Teeth Glue"}, glue, glue, Hub::OnTeethGlueSuckerEvent},
        {"the braces wires, ended by the finish panel",
         {"Teeth Braces Wire Upper", "Teeth Braces Wire Bottom"},
         {},
         wire,
         [] { TeethAndLipsUiManager::instance->OpenFinishPanel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto anyShown = [&] {
            return std::ranges::any_of(c.hints, [&](const char* hint) { return indication(hint)->IsActiveSelf(); });
        };
        // The first frame of the step: what it arms is armed, and its tool, if any, slides in.
        PlayUntil(
            [&] { return Instance() && Armed(c.armed()) && (!c.tool || Tween::IsTweening(c.tool())) && !anyShown(); });
        for (const char* hint : c.hints) ASSERT_TRUE(indication(hint)) << hint;
        {
            const Player::Aside hasty(player);
            if (c.tool) {
                ASSERT_TRUE(player.TryPress(c.tool(), 1, false, anyShown)) << "the tool could not be taken at once";
            }
            ASSERT_FALSE(anyShown()) << "the hint came before the step could end";
            c.end();
            EXPECT_FALSE(player.Within(1.5f, anyShown)) << "a hint came after its step, its tool still held";
            player.Release();
        }
        EXPECT_FALSE(player.Within(0.5f, anyShown)) << "a hint came after its step and its tool";
    }
}

// The lips open a step at a swipe to the right, anywhere on the screen: from just right of straight up to just above 30
// degrees below the horizontal. A swipe left of straight up or steeper downwards, or a tap, leaves them shut.
TEST_F(TeethPart, TheLipsOpenAtASwipeFromStraightUpToThirtyDegreesBelowTheHorizontal) {
    struct Case {
        float degrees, length;
        bool opens;
    };
    const Case cases[] = {
        {0, 300, true},    {45, 300, true},   {88, 300, true},   {92, 300, false},  {-28, 300, true},
        {-32, 300, false}, {-60, 300, false}, {180, 300, false}, {-90, 300, false}, {0, 0, false},
    };
    const auto hinted = [] { return Instance() && Data().injectionData.hint->IsActive(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("a swipe of {} px at {} degrees", c.length, c.degrees));
        PlayUntil(hinted);
        const std::vector<Handle<GameObject>> lips = Data().injectionData.lips;
        ASSERT_TRUE(lips.at(0)->IsActive());
        const float radians = c.degrees / kDegreesPerRadian;
        const Vec2 way = Vec2(std::cos(radians), std::sin(radians)) * c.length, from = Screen::kSize / 2 - way / 2;
        c.length > 0 ? player.Swipe(from, from + way) : player.TapAt(from);
        player.Wait(0.3f);
        EXPECT_EQ(lips.at(1)->IsActive(), c.opens) << "half open";
        EXPECT_EQ(lips.at(0)->IsActive(), !c.opens) << "shut";
    }
}

TEST_F(TeethPart, PliersTakenWhileTheyTurnBackAreUprightAndUnderTheFinger) {
    const auto turning = [] {
        const Handle<GameObject> pliers = Instance() ? Data().brokenTeethData.brokenTeethTool : nullptr;
        return Armed(pliers) && pliers->LocalEuler().x > 45 && pliers->LocalEuler().x < 135;
    };
    // After a lower tooth they come back turned over, and are handed back as they begin to turn upright.
    PlayUntil(turning);
    const Handle<GameObject> pliers = Data().brokenTeethData.brokenTeethTool;
    const Vec2 grip = *Player::Aim(pliers);
    player.PressAt(grip);
    player.MoveTo(grip + Vec2(60, -40), 300);
    player.Wait(0.6f);

    EXPECT_NEAR(pliers->LocalEuler().Length(), 0, 0.01);
    EXPECT_NEAR(Distance(playtest::OnScreen(pliers->Position().xy()), player.Finger()), 0, 1);
    EXPECT_TRUE(pliers->Get<BoxCollider>()->Contains(Camera::Main()->ScreenToWorld(player.Finger())));
}

struct Dropping {
    const char* tag;
    const char* toolId;
    int TeethAndLipsGameManager::*counter;
};

TEST_F(TeethPart, WhatATipHasDroppedIsNoTargetWhenItFallsPastATip) {
    for (const Dropping& kind :
         {Dropping{"Brown-Worms", "Tweezer", &TeethAndLipsGameManager::counterForTeethWorms},
          Dropping{"Black Head Pus", "Black Head", &TeethAndLipsGameManager::counterForTeethBlackHead},
          Dropping{"Pimple", "Tweezer", &TeethAndLipsGameManager::counterForTeethPimple}}) {
        SCOPED_TRACE(kind.tag);
        const auto dropped = [&] {
            for (const Handle<Body>& body : FindComponents<Body>()) {
                if (body->dynamic && body->gameObject().tag == kind.tag) return Handle<GameObject>(body->gameObject());
            }
            return Handle<GameObject>();
        };
        PlayUntil([&] { return static_cast<bool>(dropped()); });
        const Handle<GameObject> piece = dropped(), tool = Data().teethInjuryData.GetRequiredTool(kind.toolId);

        // It is held on the tip while the tool is handed back, and for a while after.
        float waited = 0, armedFor = 0;
        int counted = 0;
        while (armedFor < 1.5f) {
            ASSERT_LT(waited += 0.05f, 10) << "the tool was never handed back";
            piece->SetPosition({Middle(tool->Child(0)), piece->Position().z});
            piece->Get<Body>()->velocity = {};
            player.Wait(0.05f);
            if (!Armed(tool)) {
                ASSERT_EQ(armedFor, 0) << "the tip took it for a target";
                continue;
            }
            if (armedFor == 0) counted = Scene().*kind.counter;
            armedFor += 0.05f;
        }
        EXPECT_EQ(Scene().*kind.counter, counted);
    }
}

TEST_F(TeethPart, AWipeTargetCompletesOnceHoweverManyContactsFallInOneFrame) {
    struct Wiped {
        const char* what;
        std::function<Objects()> targets;
        std::function<Handle<GameObject>()> tool;
        int TeethAndLipsGameManager::*counter;
    };
    const auto injuries = []() -> const TeethInjuryData& { return Data().teethInjuryData; };
    const auto each = [](const auto& records, auto field) {
        Objects objects;
        for (const auto& record : records) objects.push_back(record.*field);
        return objects;
    };
    const auto dirtTool = [](const char* id) { return [id] { return Data().dirtyData.GetRequiredTool(id); }; };
    const auto injuryTissue = [&] { return injuries().GetRequiredTool("Tissue"); };
    const std::vector<Wiped> cases{
        {"dust", [] { return Data().dirtyData.dust; }, dirtTool("Tissue"),
         &TeethAndLipsGameManager::counterForTeethDirtDust},
        {"brush spot", [] { return Data().dirtyData.dirt; }, dirtTool("Brush"),
         &TeethAndLipsGameManager::counterForTeethDirtBrushDirt},
        {"pus", [&] { return each(injuries().teethPusData, &TeethPusData::dirtyLayer); }, injuryTissue,
         &TeethAndLipsGameManager::counterForTeethPus},
        {"glue", [&] { return each(injuries().repairGlueData, &RepairGlueData::glue); }, injuryTissue,
         &TeethAndLipsGameManager::counterForTeethRepairGlue},
    };
    for (const Wiped& wiped : cases) {
        SCOPED_TRACE(wiped.what);
        const auto untouched = [&]() -> Handle<BaseFading> {
            for (const Handle<GameObject>& target : Instance() ? wiped.targets() : Objects()) {
                const auto fading = target ? target->Get<BaseFading>() : nullptr;
                if (fading && fading->IsLive() && fading->FadingValue == 1) return fading;
            }
            return nullptr;
        };
        PlayUntil([&] { return static_cast<bool>(untouched()); });
        player.Release();
        const Handle<BaseFading> target = untouched();
        // As if both hands rubbed it with the tool at once, many times over.
        GameObject& tool = *wiped.tool();
        const int counted = Scene().*wiped.counter;
        for (int contact = 0; contact < 300; ++contact) target->ITriggerStay(target->gameObject(), tool);
        EXPECT_EQ(Scene().*wiped.counter, counted + 1);
        EXPECT_TRUE(target->IsDoomed());
    }
}

TEST_F(TeethPart, AnInjuryOfNoKnownKindIsLoggedAndSkipped) {
    const auto unknown = static_cast<InjuryActivities>(7);
    const auto pimplesStarted = [] {
        return Data().teethInjuryData.GetRequiredTool("Tweezer")->Get<Teeth_Tweezer_Pimple_Drag>();
    };
    const auto painCheckStarted = [] { return Armed(Data().teethPainCheckerAndMarkerData.painCheckerTool); };
    struct Case {
        std::vector<InjuryActivities> list;
        std::function<bool()> started;
    };
    for (const Case& listed :
         {Case{{unknown, InjuryActivities::Pimples}, [&] { return static_cast<bool>(pimplesStarted()); }},
          Case{{InjuryActivities(-1)}, painCheckStarted}}) {
        // Up to the button that starts the injuries.
        PlayUntil([] { return Instance() && Scene().OnNextButton && !Data().dirtyData.waterLayer; });
        Data().teethInjuryData.totalActivitiesList = listed.list;
        ++expectedErrors;
        playtest::PressNext(player);
        player.WaitUntil("the next known injury", listed.started, 5);
        EXPECT_EQ(Log::ErrorCount(), errorsBefore_ + expectedErrors);
        EXPECT_EQ(Scene().counterForTeethInjuriesActivities, std::ssize(listed.list));
    }
}

}  // namespace

// Her lips open a step at each stroke that ends to the right of where it began, and no more than 30 degrees below the
// level, however long it takes: a child who copies the glove's stroke, pausing as it does, opens them in two; a quick
// flick does as well, and a stroke to the left, a tap or a steep one down does nothing.
TEST_F(TeethPart, TheLipsOpenAStepAtEachStrokeToTheRightAtAnySpeed) {
    struct Stroke {
        const char* what;
        Vec2 way;
        float seconds;
        /// How long the finger rests before it moves and before it lifts, as the glove's does.
        float rest;
        int opened;
    };
    const Stroke strokes[] = {
        {"the glove's stroke at its pace", {520, 0}, 0.6f, 0.3f, 1},
        {"a quick flick", {520, 0}, 0.16f, 0, 1},
        {"a slow drawn-out stroke", {300, 40}, 2.5f, 0.6f, 1},
        {"up and a little right", {2, 400}, 0.4f, 0, 1},
        {"right and 25 degrees down", {400, -186}, 0.4f, 0, 1},
        {"right and 35 degrees down", {400, -280}, 0.4f, 0, 0},
        {"to the left", {-520, 0}, 0.4f, 0, 0},
        {"a tap", {0, 0}, 0.1f, 0, 0},
    };
    const auto stage = [] {
        const auto& lips = Data().injectionData.lips;
        for (int i = 0; i < std::ssize(lips); ++i) {
            if (lips[i]->IsActiveSelf()) return i;
        }
        return -1;
    };
    for (const Stroke& stroke : strokes) {
        SCOPED_TRACE(stroke.what);
        PlayUntil([] { return Instance() && Data().injectionData.hint->IsActive(); });
        player.Wait(0.5f);
        const std::optional<playtest::SeenHint> glove = playtest::HintShowing(playtest::Gesture::Swipe);
        ASSERT_TRUE(glove) << "no glove shows the stroke";
        // The screen's y runs up; the stroke begins where the glove's does, at the left of her mouth.
        for (int made = 1; made <= 2; ++made) {
            const Vec2 from = glove->tip + Vec2(0, 40);
            player.PressAt(from);
            player.Wait(stroke.rest);
            if (stroke.way.Length() > 0) player.MoveTo(from + stroke.way, stroke.way.Length() / stroke.seconds);
            player.Wait(stroke.rest + (stroke.way.Length() > 0 ? 0 : stroke.seconds));
            player.Release();
            player.Wait(0.3f);
            EXPECT_EQ(stage(), std::min(2, made * stroke.opened)) << "after stroke " << made;
        }
    }
}

// A tool let go of with its work not done asks for itself again: its glove shows once more after the step's own
// wait (0.7 s in the dirt steps, none for the brush), not before, and points the way to what is left. The tweezer
// asks again as well when it is handed back after a spider.
TEST_F(TeethPart, AToolLetGoOfWithItsWorkNotDoneShowsItsGloveAgainAfterTheStepsWait) {
    struct Case {
        const char* what;
        const char* hint;
        const char* tool;
        float wait;
        /// Whether the glove comes back after a spider taken, rather than after a tool put down.
        bool handedBack = false;
    };
    const auto spiders = [] { return Scene().counterForTeethDirtSpider; };
    const Case cases[] = {
        {"the spiders' tweezer", "Teeth Dirty Tweezer", "Tweezer", 0.7f},
        {"the dust's tissue", "Teeth Dirty Tissue", "Tissue", 0.7f},
        {"the brush", "Teeth Dirty Brush", "Brush", 0},
        {"the shower", "Teeth Dirty Shower", "Shower", 0.7f},
        {"the tweezer after its first spider", "Teeth Dirty Tweezer", "Tweezer", 0.7f, true},
    };
    const auto indication = [](const char* hint) {
        return FindComponent<TeethAndLipsIndicationManager>()->GetMultiSideIndicationData(hint).indication;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto tool = [&] { return Data().dirtyData.GetRequiredTool(c.tool); };
        const auto shown = [&] { return indication(c.hint)->IsActiveSelf(); };
        const auto gloveShown = [&] {
            return shown() && std::ranges::any_of(playtest::ShownHints(), [&](const playtest::SeenHint& seen) {
                       return playtest::SameObjectOrPart(seen.pointsAt, tool());
                   });
        };
        if (c.handedBack) {
            // The moment the tweezer is the player's again, a spider taken.
            PlayUntil([&] { return Instance() && spiders() == 1 && Armed(tool()); });
            player.Release();
            EXPECT_FALSE(player.Within(c.wait - 0.15f, shown)) << "the hint came back before its time";
            EXPECT_TRUE(player.Within(0.3f, gloveShown)) << "no glove showed on the tool after the step's wait";
            continue;
        }
        PlayUntil([&] { return Instance() && shown() && Armed(tool()); });
        // The play may have had the tool in hand already.
        player.Release();
        player.WaitUntil("the tool at rest with its hint", [&] { return shown() && !Tween::IsTweening(tool()); });
        const int spidersBefore = spiders();
        {
            const Player::Aside idly(player);
            // Picked up and put down again where it lay, away from all it works on.
            ASSERT_TRUE(player.TryPress(tool(), 2));
            EXPECT_FALSE(shown()) << "the press did not take the hint away";
            EXPECT_FALSE(player.Within(0.3f, shown)) << "the hint came back while the tool was held";
            player.Release();
        }
        if (c.wait > 0) {
            EXPECT_FALSE(player.Within(c.wait - 0.15f, shown)) << "the hint came back before its time";
        }
        EXPECT_TRUE(player.Within(0.3f, gloveShown)) << "no glove showed on the tool after the step's wait";
        EXPECT_EQ(spiders(), spidersBefore) << "the tool did work while it was picked up";
    }
}
