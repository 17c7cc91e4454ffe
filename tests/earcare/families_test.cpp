#include "earcare/salon.h"
#include "earcare/tools/grab.h"
#include "earcare/tools/pimples.h"
#include "earcare/tools/rub.h"
#include "earcare/tools/waxing.h"

// Each family of tools plays its targets as its rules say: all of them, in their order, each to its end.

namespace {

using namespace playtest;
using namespace content::earcare;
using namespace TrelvicNew;

/// Whether the player can still see the object: it is there, shown, not faded or shrunk away, and on the screen.
bool Drawn(const Handle<GameObject>& object) {
    if (!object || object->IsDoomed() || !object->IsActive()) return false;
    const auto sprite = object->Get<SpriteRenderer>();
    if (sprite && sprite->color.a < 0.05f) return false;
    if (std::abs(object->WorldScale().x) < 0.05f) return false;
    return Screen::kRect.Contains(OnScreen(object->Position().xy()));
}

/// The targets that a tool has yet to work on: the colliders that carry the tag of its tip.
std::vector<Handle<GameObject>> TargetsLeft(const std::string& tag) {
    std::vector<Handle<GameObject>> left;
    for (const Handle<Collider>& collider : FindComponents<Collider>()) {
        if (!collider->IsDoomed() && collider->gameObject().tag == tag) left.push_back(collider->gameObject());
    }
    return left;
}

Handle<ToolController> ReadyTool(Player& player) {
    Handle<ToolController> tool;
    player.WaitUntil("the tool to be ready", [&tool] {
        tool = FindComponent<ToolController>();
        return tool && tool->isDragEnable && !tool->IsDoomed();
    });
    return tool;
}

TEST_F(Salon, EveryTakingToolWorksEachOfItsTargetsForItsTimeAndHandsBackOnlyWhenNoneIsLeftToSee) {
    struct Case {
        Step step;
        int targets;
        /// From the contact with a target until the tool is the player's again; none where the player's squeeze comes
        /// in between.
        std::optional<double> seconds;
        /// Some targets stay on the ear by design, healed or cleaned; the rest are taken off it.
        bool takenOff = true;
        /// Whether the tool carries the target itself off, drawn above the ear and its layers.
        bool carried = true;
    };
    const Case cases[] = {{Tweezer(3), 3, 4},
                          {EarDirt(3), 3, 4},
                          {LongEarring(), 2, 3.5},
                          {ChainEarring(3), 3, 4.5},
                          {CoalClots(3), 3, 5},
                          {Blackheads(3), 3, 3.5, true, false},
                          {PimplePop(3), 3, {}, true, false},
                          {GlueTube(3), 3, 3.5, false, false},
                          {Antiseptic(3), 3, 7, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.name);
        Visit({"", EarTypes::BoyEar, {c.step}});
        const Handle<ToolController> tool = ReadyTool(player);
        const std::string tag = tool->gameObject().Find("Tip")->Get<ToolContact>()->toolTag;
        const std::vector<Handle<GameObject>> targets = TargetsLeft(tag);
        ASSERT_EQ(std::ssize(targets), c.targets);

        // When each target was touched, and when the tool came back to hand after it; the last one's hand-back
        // comes once the tool has flown out.
        std::vector<double> touched(targets.size()), back;
        bool ready = true;
        Watch([&] {
            for (std::size_t t = 0; t < targets.size(); ++t) {
                if (touched[t] == 0 && (!targets[t] || !targets[t]->Get<Collider>())) touched[t] = Time::Now();
            }
            if (tool->isDragEnable && !ready) back.push_back(Time::Now());
            if (back.size() + 1 == targets.size() && TimesSent("Activity_0_Completed") > 0) {
                back.push_back(Time::Now() - kBeat);
            }
            ready = tool->isDragEnable;
        });
        PlayModules();
        StopWatching();
        EXPECT_EQ(TimesSent("Activity_0_Completed"), 1);
        EXPECT_THAT(TargetsLeft(tag), testing::IsEmpty()) << "handed back with targets left";
        if (c.seconds) {
            std::ranges::sort(touched);
            ASSERT_EQ(back.size(), targets.size());
            for (std::size_t t = 0; t < targets.size(); ++t) EXPECT_NEAR(back[t] - touched[t], *c.seconds, 0.05) << t;
        }
        if (c.carried) {
            for (const Handle<GameObject>& target : targets) {
                if (target) {
                    EXPECT_EQ(target->Get<SpriteRenderer>()->sortingOrder, 29) << target->Describe();
                }
            }
        }
        // What is let go falls, or is dropped, out of sight.
        player.Wait(2);
        if (c.takenOff) {
            for (const Handle<GameObject>& target : targets) EXPECT_FALSE(Drawn(target)) << target->Describe();
        }
        player.events.clear();
    }
}

TEST_F(Salon, TheLongEarringComesOffBottomPartFirst) {
    Visit({"", EarTypes::GirlEar, {LongEarring()}});
    const Handle<ToolController> tool = ReadyTool(player);
    const auto& parts = TweezerForLongEarRingData::Instance->earRingData;
    const Handle<GrabController> grab = FindComponent<TweezerForLongEarRingController>();
    const auto taken = [&grab] { return grab->counterForTweezerActivity; };
    EXPECT_TRUE(parts[0].indicationLayer->IsActive());
    EXPECT_FALSE(parts[1].indicationLayer->IsActive());

    // The top part first: the tweezer goes there, and nothing comes of it.
    const Place tip = PlaceOf(tool->gameObject().Find("Tip"));
    player.Press(tool->gameObject());
    player.Steer(
        tip, ColliderOf(parts[1].earRingLayer), [] { return false; }, 0, 2);
    EXPECT_LT(Distance(OnScreen(tip()), OnScreen(ColliderOf(parts[1].earRingLayer)())), 40);
    player.Release();
    player.Wait(1);
    EXPECT_EQ(taken(), 0);
    EXPECT_TRUE(tool->isDragEnable);
    EXPECT_TRUE(parts[1].earRingLayer->Get<Collider>());

    player.Use(tool->gameObject(), tip, ColliderOf(parts[0].earRingLayer), [&] { return taken() == 1; });
    player.Release();
    EXPECT_TRUE(parts[1].indicationLayer->IsActive());
    PlayModules();
    EXPECT_EQ(taken(), 0) << "the count starts again once the tool has gone";
    EXPECT_FALSE(parts[1].earRingLayer->Get<Collider>());
}

TEST_F(Salon, EachPinchSqueezesItsOwnPimpleInThreeSeconds) {
    Visit({"", EarTypes::VampireEar, {PimplePinch(3)}});
    const auto& pimples = PimplePinchData::Instance->pimplesPinchData;
    ASSERT_EQ(pimples.size(), 3u);
    // When a squeeze began, and when the next pimple, or the next module, was ready for the player.
    std::vector<double> squeezed, ready;
    bool wasArmed = false;
    Watch([&] {
        const bool armed = std::ranges::any_of(pimples, [](const auto& p) { return p.pinchIndication->IsActive(); });
        if (armed != wasArmed) (armed ? ready : squeezed).push_back(Time::Now());
        if (ready.size() == squeezed.size() && TimesSent("Activity_0_Completed") > 0) ready.push_back(Time::Now());
        wasArmed = armed;
    });
    // The pimple that is armed is the one that the squeeze takes, and the others stay as they are.
    for (std::size_t pimple = 0; pimple < pimples.size(); ++pimple) {
        SCOPED_TRACE(pimple);
        player.WaitUntil("the hint", [&] { return pimples[pimple].pinchIndication->IsActive(); });
        player.Wait(0.3f);
        // A tap, two fingers or the S key squeeze alike.
        if (pimple == 0) player.TapAt(Screen::kRect.Centre());
        if (pimple == 1) player.Pinch(Screen::kRect.Centre(), 200, 80, 0.2f);
        if (pimple == 2) player.PressKey(Key::S);
        // A touch in the middle of a squeeze does nothing.
        player.Wait(1);
        player.TapAt(Screen::kRect.Centre() + Vec2(0, 200));
        player.Wait(2.5f);
        for (std::size_t other = 0; other < pimples.size(); ++other) {
            EXPECT_EQ(pimples[other].pimpleUpperLayer->color.a, other <= pimple ? 0 : 1) << other;
            EXPECT_EQ(pimples[other].pimpleBackLayer->color.a, other <= pimple ? 0 : 1) << other;
        }
    }
    player.WaitFor("Camera Button");
    StopWatching();
    ASSERT_EQ(squeezed.size(), 3u);
    ASSERT_EQ(ready.size(), 4u);
    for (int squeeze = 0; squeeze < 3; ++squeeze) EXPECT_NEAR(ready[squeeze + 1] - squeezed[squeeze], 3, 0.05);
}

TEST_F(Salon, ARubbedTargetCountsAsCleanOnlyOnceItHasFadedToATenthOrTheHairToAFifth) {
    struct Case {
        Step step;
        float clean;
        std::function<std::vector<Handle<GameObject>>()> targets;
    };
    const auto spots = [](const SpotData& data) { return data.dirt; };
    const Case cases[] = {
        {Scrubber(3), 0.1f, [&] { return spots(*ScrubberData::Instance); }},
        {CottonBud(3), 0.1f, [&] { return spots(*CottonBudData::Instance); }},
        {Tissue(), 0.1f, [] { return std::vector{TissueData::Instance->dirt}; }},
        {Trimmer(), 0.2f, [] { return std::vector{TrimmerData::Instance->dirt}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.name);
        Visit({"", EarTypes::ElifEar, {c.step}});
        ReadyTool(player);
        // How faint each target was in the last frame in which it could still be rubbed.
        struct Seen {
            Handle<GameObject> target;
            float opacity = 1;
            bool rubbable = false;
            std::optional<float> leftAt;
        };
        std::vector<Seen> seen;
        for (const Handle<GameObject>& target : c.targets()) seen.push_back({target});
        ASSERT_FALSE(seen.empty());
        Watch([&seen] {
            for (Seen& s : seen) {
                const auto collider = s.target->Get<Collider>();
                const bool rubbable = collider && collider->IsEnabled() && s.target->IsActive();
                if (s.rubbable && !rubbable) s.leftAt = s.opacity;
                if (rubbable) s.opacity = s.target->Get<SpriteRenderer>()->color.a;
                s.rubbable = rubbable;
            }
        });
        PlayModules();
        StopWatching();
        for (const Seen& s : seen) {
            ASSERT_TRUE(s.leftAt) << s.target->Describe();
            EXPECT_LT(*s.leftAt, c.clean + 0.02f) << s.target->Describe();
            EXPECT_GT(*s.leftAt, c.clean - 0.02f) << s.target->Describe();
        }
    }
}

TEST_F(Salon, OuterWaxingPaintsEachAreaToAllButFiveMarkersAndPeelsEveryAreaBeforeItHandsBack) {
    Visit({"", EarTypes::JokerEar, {OuterWaxing(2)}});
    const auto& areas = WaxingData::Instance->waxData;
    ASSERT_EQ(areas.size(), 2u);
    for (const auto& area : areas) EXPECT_TRUE(area.waxHairLayer->IsActive());
    ReadyTool(player);
    const Handle<WaxingController> brush = FindComponent<WaxingController>();
    // How many of an area's markers were used, and how many it has, when the brush was taken away from it.
    std::vector<std::pair<long, long>> painted;
    bool painting = true;
    Watch([&] {
        if (painting && !brush->isDragEnable) {
            const auto& markers = brush->waxingTrigger->colliderParents.at(brush->currentCounter)->Children();
            painted.emplace_back(
                std::ranges::count_if(markers,
                                      [](const GameObject* marker) { return !marker->Get<Collider>()->IsEnabled(); }),
                std::ssize(markers));
        }
        painting = brush->isDragEnable;
    });
    PlayModules();
    StopWatching();
    ASSERT_EQ(painted.size(), 2u);
    for (const auto& [used, markers] : painted) EXPECT_EQ(used, markers - 5);
    for (const auto& area : areas) {
        EXPECT_FALSE(area.waxHairLayer->IsActive());
        EXPECT_FALSE(area.waxHairMergeLayer->IsActive());
    }
}

TEST_F(Salon, TheWaxStickPullsTheCanalCleanInFiveSecondsAndHandsTheWaxingBack) {
    Visit({"", EarTypes::ClownEar, {InsideWaxing()}});
    const auto& canal = WaxingInsideEarData::Instance->waxData;
    const Handle<WaxingStickController> stick =
        FindComponent<WaxingInsideEarController>()->waxStick->Get<WaxingStickController>();
    PlayUntil([&] { return stick->isDragEnable; });
    // Until then the wax shows whole, over the hair.
    EXPECT_TRUE(canal.waxLayer->gameObject().IsActive());
    EXPECT_EQ(canal.waxLayer->maskInteraction, MaskInteraction::None);
    const std::string tag = stick->gameObject().Find("Tip")->Get<ToolContact>()->toolTag;
    ASSERT_EQ(TargetsLeft(tag).size(), 1u);

    double touched = 0, handedBack = 0;
    Watch([&] {
        if (touched == 0 && TargetsLeft(tag).empty()) touched = Time::Now();
        if (handedBack == 0 && TimesSent("Activity_0_Completed") > 0) handedBack = Time::Now();
    });
    PlayModules();
    StopWatching();
    ASSERT_GT(touched, 0);
    EXPECT_NEAR(handedBack - touched, 5 + kBeat, 0.05);
    EXPECT_FALSE(canal.waxLayer->gameObject().IsActive());
    EXPECT_FALSE(canal.waxHairLayer->IsActive());
    EXPECT_FALSE(canal.waxStickMaskLayer->IsActive());
}

}  // namespace
