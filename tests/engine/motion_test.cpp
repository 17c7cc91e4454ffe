/*
 * Runs tweens, authored tweens and animators on one object in simulated time and checks where it
 * ends up and how often callbacks fire. The fixture holds that object and a counter, which the
 * callbacks made by Count() raise. A test starts some motion, lets time pass with Advance, then
 * reads X() or other state of the object.
 */
#include "support/engine_test.h"

namespace {

struct Motion : EngineTest {
    float X() const { return thing.LocalPosition().x; }
    Action<> Count() {
        return [this] { ++calls; };
    }

    GameObject& thing = CreateObject("thing");
    int calls = 0;
};

TEST_F(Motion, ADelayedTweenStartsFromWhereThingsStandByThen) {
    // This tween starts at 1 s, from the 10 that the other has reached by then. Half a second
    // later the default ease has covered 0.75 of the way: 10 + 0.75 * 10 = 17.5.
    Tween::LocalMoveX(thing, 20, 1).SetDelay(1).OnComplete(Count());
    Tween::LocalMove(thing, {10, 3}, 0.5f);
    Advance(1.5);
    EXPECT_NEAR(X(), 17.5, 0.01);
    Advance(0.5);
    EXPECT_EQ(thing.LocalPosition(), Vec3(20, 3));
    EXPECT_EQ(calls, 1);
}

TEST_F(Motion, TheNewerOfTwoTweensWinsAndBothComplete) {
    Tween::Move(thing, {10, 0}, 2).OnComplete(Count());
    Advance(0.5);
    // From 0.5 s on this one decides the position, yet the older still runs out at 2 s and calls
    // back without pulling x to 10.
    Tween::LocalMove(thing, {-1, 0}, 0.5f).OnComplete(Count());
    Tween::PunchPosition(thing, {1, 0}, 1);
    Advance(2);
    EXPECT_NEAR(X(), -1, 1e-4);
    EXPECT_EQ(calls, 2);
}

TEST_F(Motion, KillingGoesByTargetAndCallsBackOnlyWhenCompleting) {
    auto& sprite = thing.Add<SpriteRenderer>();
    Tween::Fade(sprite, 0.25f, 1).OnComplete(Count());
    Tween::LocalMoveX(thing, 5, 1).OnComplete(Count());
    // The fade lives on, since its target is the sprite component and not the object that carries
    // it.
    Tween::Kill(thing);
    EXPECT_EQ(std::tuple(X(), sprite.color.a, calls), std::tuple(0, 1, 0));
    Tween::Kill(sprite, true);
    EXPECT_EQ(std::tuple(X(), sprite.color.a, calls), std::tuple(0, 0.25f, 1));

    Tween::Scale(thing, 2, 1).OnComplete(Count());
    Destroy(thing);
    Advance(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Motion, RotationsTakeTheShortWayAndYoyosComeHome) {
    thing.SetLocalAngle(350);
    // The short way from 350 to 10 is 20 degrees upward, so half way is 360, which DeltaAngle
    // takes as equal to 0.
    Tween::LocalRotate(thing, {0, 0, 10}, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Advance(0.5);
    EXPECT_NEAR(DeltaAngle(0, thing.LocalEuler().z), 0, 0.01);
    Advance(2);
    EXPECT_NEAR(DeltaAngle(350, thing.LocalEuler().z), 0, 0.01);
}

TEST_F(Motion, AnAuthoredTweenRestartsAfterAPauseOrAKill) {
    const auto slide = [](GameObject& self) { return Tween::LocalMoveX(self, 8, 1).SetEase(Ease::Linear); };
    thing.Add<AuthoredTween>("Start", slide).onComplete.Add(Count());
    AuthoredTween::Restart(thing, "Start");
    Advance(0.5);
    AuthoredTween::Pause(thing, "Start");
    Advance(1);
    AuthoredTween::Play(thing, "Start");
    Advance(0.25);
    EXPECT_NEAR(X(), 6, 0.01);

    Tween::KillAll();
    // A restart sets out from where the killed run left the object, at 6, so half way to 8 is 7.
    // The killed run does not call back.
    AuthoredTween::Restart(thing, "Start");
    Advance(0.5);
    EXPECT_NEAR(X(), 7, 0.01);
    Advance(1);
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(AuthoredTween::Restart(thing, "End"), ContentError);
}

TEST_F(Motion, APausedClipHoldsItsPoseAndFiresItsEventOnce) {
    auto& animator = thing.Add<Animator>();
    animator.AddState("Pull", Clip(1).Easing(Ease::Linear).Position(thing, {{0, {0, 0}}, {1, {10, 0}}}).At(0.55f, [&] {
        ++calls;
        animator.SetEnabled(false);
    }));
    // Frames of 0.25 s step over the event, from 0.5 to 0.75. The pose must still be that of 0.55,
    // so 5.5 and not 7.5.
    fps = 4;
    Advance(3);
    EXPECT_EQ(std::pair(X(), calls), std::pair(5.5f, 1));
    animator.SetEnabled(true);
    Advance(3);
    EXPECT_EQ(std::pair(X(), calls), std::pair(10.0f, 1));
}

TEST_F(Motion, ALoopFiresItsEventInEveryPassOfALongFrame) {
    thing.Add<Animator>().AddState("Buzz", Clip(0.05f).Loop().At(0.02f, Count()));
    // Each frame of 0.2 s holds four passes of 0.05 s, so five frames make 20 calls.
    fps = 5;
    Advance(1);
    EXPECT_EQ(calls, 20);
}

TEST_F(Motion, AnIdleClipTellsThePoseAndTheShowingItStartsFromWhereverItIs) {
    GameObject& blink = thing.AddChild("blink");
    thing.SetLocalPosition({3, 0});
    auto& animator = thing.Add<Animator>();
    animator.AddState("Once", Clip(0.5f).Size(thing, {{0, 1}, {0.5f, 2}}), "Beckon")
        .AddState("Beckon",
                  Clip(1).Loop().Size(thing, {{0, 1}, {0.5f, 1.5f}, {1, 1}}).Active(blink, {{0, false}, {0.4f, true}}));
    Advance(0.2f);
    EXPECT_FALSE(animator.Loops());
    EXPECT_TRUE(animator.HiddenAtStart().empty());
    Advance(0.6f);
    ASSERT_TRUE(animator.Loops());
    EXPECT_GT(thing.LocalScale().x, 1.1f);
    // The clip is 0.3 s in and the object already larger, but the start pose takes the size from
    // the key at 0 and the origin from the object's own position.
    const auto poses = animator.StartPoses();
    ASSERT_EQ(poses.size(), 1u);
    EXPECT_EQ(poses[0].first, thing.Id());
    EXPECT_EQ(poses[0].second.x, Vec3(1, 0, 0));
    EXPECT_EQ(poses[0].second.origin, Vec3(3, 0, 0));
    EXPECT_EQ(animator.HiddenAtStart(), std::vector{blink.Id()});
}

TEST_F(Motion, ParametersLeadBetweenStatesUntilDeactivationRewinds) {
    auto& animator = thing.Add<Animator>();
    animator.AddState("Idle").AddState("Tug", Clip(0.5f), "Idle").AddState("Cry", Clip(1).Loop());
    animator.WhenTrigger("tug", "Tug", "Idle").WhenBool("sad", true, "Cry").WhenBool("sad", false, "Idle");
    const auto stateAfter = [&](double seconds) { return Advance(seconds), animator.CurrentState(); };

    animator.SetBool("sad", true);
    EXPECT_EQ(stateAfter(0.1), "Cry");
    // The trigger leads out of "Idle" alone, so it waits through "Cry" and is used once "sad"
    // turns false.
    animator.SetTrigger("tug");
    EXPECT_EQ(stateAfter(0.1), "Cry");
    animator.SetBool("sad", false);
    EXPECT_EQ(stateAfter(0.1), "Tug");
    EXPECT_EQ(stateAfter(1), "Idle");
    animator.Play("Cry");
    thing.SetActive(false).SetActive(true);
    EXPECT_EQ(stateAfter(0.1), "Idle");
}

}  // namespace
