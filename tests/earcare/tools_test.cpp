/*
 * Plays visits to the ear salon with a simulated finger and checks how the tools behave while
 * held, on contact and when let go. Visit sets up one ear with a list of steps; a test that steers
 * a tool itself first waits for the tool's isDragEnable, then brings its tip over the targets. Use
 * drags until its condition holds and leaves the finger down, so a test must call Release before
 * the tool can be taken anew. Results are read from the running scene: the tools' counters, the
 * targets' colliders and the layers held by each step's data.
 */
#include "earcare/salon.h"
#include "earcare/tools/cover.h"
#include "earcare/tools/grab.h"
#include "earcare/tools/healing.h"
#include "earcare/tools/waxing.h"

namespace {

using namespace playtest;
using namespace content::earcare;
using TrelvicNew::EarTypes;

TEST_F(Salon, AHeldTweezerTakesTheNextThingOnlyOnceItHasBeenLetGoAndTakenAgain) {
    Visit({"", EarTypes::GirlEar, {Tweezer(2)}});
    auto& tweezer = *FindComponent<TrelvicNew::TweezerController>();
    const Place tip = PlaceOf(tweezer.gameObject().Find("Tip"));
    const auto& things = TrelvicNew::TweezerData::Instance->earRingData;
    const auto taken = [&tweezer] { return tweezer.counterForTweezerActivity; };
    player.WaitUntil("the tweezer to be ready", [&tweezer] { return tweezer.isDragEnable; });

    player.Use(tweezer.gameObject(), tip, ColliderOf(things[0].earRingLayer), [&] { return taken() == 1; });
    ASSERT_TRUE(player.IsDown());
    // One of the two earrings is still to be taken, so the tool stays draggable. Without this, the
    // second earring could be left alone merely because the tool had been switched off.
    ASSERT_TRUE(tweezer.isDragEnable);
    // Still in hand from the first: it follows the finger over the second, and leaves it alone.
    player.Steer(
        tip, ColliderOf(things[1].earRingLayer), [] { return false; }, 0, 2);
    // The tip must really have come within 40 pixels of the second earring, or the unchanged count
    // below would prove nothing.
    EXPECT_LT(Distance(OnScreen(tip()), OnScreen(ColliderOf(things[1].earRingLayer)())), 40);
    EXPECT_EQ(taken(), 1);
    EXPECT_TRUE(tweezer.isDragEnable);
    EXPECT_TRUE(things[1].earRingLayer->Get<Collider>());

    player.Release();
    // The target is the same as in the steering above. Only the release and the new press differ,
    // so the count of 2 comes from them.
    player.Use(tweezer.gameObject(), tip, ColliderOf(things[1].earRingLayer), [&] { return taken() == 2; });
    player.Release();
    player.WaitFor("Camera Button");
}

TEST_F(Salon, ATakenToolKeepsItsGripAndGoesBackToRestWhenLetGoAwayFromAnyTarget) {
    Visit({"", EarTypes::GirlEar, {Tweezer(1)}});
    auto& tweezer = *FindComponent<TrelvicNew::TweezerController>();
    player.WaitUntil("the tweezer to be ready", [&tweezer] { return tweezer.isDragEnable; });
    const Vec3 rest = tweezer.gameObject().LocalPosition();
    const Vec2 target = ColliderOf(TrelvicNew::TweezerData::Instance->earRingData[0].earRingLayer)();
    const auto finger = [this] { return Camera::Main()->ScreenToWorld(player.Finger()); };

    player.Press(tweezer.gameObject());
    // The offset from the finger to the tool at the moment of the press, in world units. The drag
    // has to keep it, or the tool would jump to the finger.
    const Vec2 grip = tweezer.gameObject().Position().xy() - finger();
    // Away from the earring: the tool follows the finger where it was taken, and lies at depth 0.
    const Vec2 fromTarget = tweezer.gameObject().Position().xy() - target;
    // Scaled to a length of 3, pointing straight away from the earring: an offset of (0, 1.5) gets
    // the factor 2 and becomes (0, 3). The tool must not rest exactly on the target, since its
    // distance is the divisor.
    const Vec2 away = fromTarget * (3 / fromTarget.Length());
    // MoveTo wants the place of the finger and not of the tool, so the grip is taken off the
    // tool's goal.
    player.MoveTo(OnScreen(tweezer.gameObject().Position().xy() + away - grip), 400);
    EXPECT_LT(Distance(tweezer.gameObject().Position().xy() - finger(), grip), 0.05f);
    EXPECT_EQ(tweezer.gameObject().Position().z, 0);
    player.Release();
    EXPECT_LT(Distance(tweezer.gameObject().LocalPosition(), rest), 0.001f);
    EXPECT_EQ(tweezer.counterForTweezerActivity, 0);
}

TEST_F(Salon, AHeldGlueTubeGoesOnToTheNextCrackWithoutBeingLetGo) {
    Visit({"", EarTypes::CoalMiningEar, {GlueTube(2)}});
    player.WaitUntil("the tube", [] {
        // Looked up again at each poll, and tested before use, because the tube may not exist yet
        // when the waiting begins.
        const auto tube = FindComponent<TrelvicNew::TubeController>();
        return tube && tube->isDragEnable;
    });
    auto& tube = *FindComponent<TrelvicNew::TubeController>();
    const Place tip = PlaceOf(tube.gameObject().Find("Tip"));
    const std::string tag = tube.gameObject().Find("Tip")->Get<TrelvicNew::ToolContact>()->toolTag;
    std::vector<Handle<GameObject>> cracks;
    for (const Handle<Collider>& collider : FindComponents<Collider>()) {
        // The cracks are known by the tag that the tube's tip reacts to, so the test needs no
        // object names.
        if (collider->gameObject().tag == tag) cracks.push_back(collider->gameObject());
    }
    ASSERT_EQ(cracks.size(), 2u);
    const auto glued = [&tube] { return tube.counterForWormsActivity; };

    player.Use(tube.gameObject(), tip, PlaceOf(cracks[0]), [&] { return glued() == 1; });
    ASSERT_TRUE(player.IsDown());
    // Still in hand, the tube is taken to the crack that is left, and glues it too.
    const auto left = std::ranges::find_if(
        cracks, [](const Handle<GameObject>& crack) { return static_cast<bool>(crack->Get<Collider>()); });
    // A glued crack has lost its Collider, which tells the two apart. The test does not assume
    // that the crack it aimed at was the one glued first.
    ASSERT_NE(left, cracks.end());
    const Handle<GameObject> crack = *left;
    EXPECT_TRUE(player.Steer(tip, PlaceOf(crack), [&] { return !crack->Get<Collider>(); }));
    player.Release();
    player.WaitFor("Camera Button");
    // Two cracks make up one step, so its completion is reported once and not per crack.
    EXPECT_EQ(TimesSent("Activity_0_Completed"), 1);
}

TEST_F(Salon, ADrawnToolIsDoneWhenAllButAFewOfItsMarkersAreUsed) {
    struct Case {
        std::string tool;
        Step step;
        // How many markers are still unused when the tool counts as done.
        int spare;
    };
    const Case cases[] = {{"soap", Soap(), 5}, {"shower", Shower(), 5}, {"inside waxing", InsideWaxing(), 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        Visit({"", EarTypes::BoyEar, {c.step}});
        // The visit before is over, but its scene goes only when this one comes.
        player.WaitUntil("the tool's module", [&c] {
            const auto found = FindComponent<TrelvicNew::StrokeController>();
            return found && found->gameObject().Parent()->name == c.step.name;
        });
        auto& tool = *FindComponent<TrelvicNew::StrokeController>();
        const Handle<GameObject> markers =
            tool.gameObject().Find("Tip")->Get<TrelvicNew::OneAreaTrigger>()->colliderParents;
        const auto used = [&markers] {
            return std::ranges::count_if(
                markers->Children(), [](const GameObject* marker) { return !marker->Get<Collider>()->IsEnabled(); });
        };
        player.WaitUntil("the tool to be ready", [&tool] { return tool.isDragEnable; });

        const Place tip = PlaceOf(tool.gameObject().Find("Tip"));
        for (GameObject* marker : markers->Children()) {
            const Handle<Collider> collider = marker->Get<Collider>();
            // Moving on as soon as the tool is done matters as much as the marker itself: a
            // finished tool uses no more markers, and waiting for one would be in vain.
            player.Use(tool.gameObject(), tip, PlaceOf(*marker),
                       [&] { return !collider->IsEnabled() || !tool.isDragEnable; });
            if (!tool.isDragEnable) break;
        }
        player.Release();
        EXPECT_FALSE(tool.isDragEnable);
        // Exact on purpose: with 20 markers and 5 to spare, the tool must stop at 15, neither
        // sooner nor later.
        EXPECT_EQ(used(), markers->ChildCount() - c.spare);
        // Plays the visit out, so that the next case can begin a new one.
        PlayModules();
    }
}

TEST_F(Salon, TheSoapLeavesItsLatherWholeAndTheShowerWashesLatherAndGrimeAway) {
    Visit({"", EarTypes::BoyEar, {Soap(), Shower()}});
    const Handle<GameObject> shower =
        PlayEarCareModulesUntil(player, [](const GameObject& module) { return module.name == Shower().name; });
    ASSERT_TRUE(shower);
    const SpriteRenderer& lather = *TrelvicNew::SoapData::Instance->soapLayer;
    EXPECT_TRUE(lather.gameObject().IsActive());
    // The lather is no longer cut by any mask, so it shows whole and not just where the soap has
    // passed.
    EXPECT_EQ(lather.maskInteraction, MaskInteraction::None);
    const TrelvicNew::ShowerData& washed = *TrelvicNew::ShowerData::Instance;
    PlayEarCareModule(player, *shower);
    player.WaitFor("Camera Button");
    EXPECT_FALSE(washed.soapLayer->gameObject().IsActive());
    EXPECT_FALSE(washed.dirtLayer->gameObject().IsActive());
}

}  // namespace
