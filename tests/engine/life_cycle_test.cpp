/*
 * Checks when components hear their life cycle handlers and what becomes of their routines,
 * tweens, delayed calls and callbacks when objects are switched off, destroyed or left behind by a
 * scene load. Diarist writes each handler call into a shared diary, so a test can compare the
 * exact order across objects. Script offers routines that count and a callback that reads its own
 * field. The tests move time on with Frame or Advance and then compare the diary or the counts.
 */
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Diary = std::vector<std::string>;

struct Diarist : Component {
    Diarist(Diary& book, std::string who) : diary(book), name(std::move(who)) {}
    // The name is read at the time of the note, so a name changed after Add shows whether a
    // handler ran before the change.
    void Note(const char* what) { diary.push_back(name + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Diary& diary;
    std::string name;
};

struct Script : Component {
    Routine Count() {
        // Counts once before the first wait, so one second gives 3: at 0, 0.5 and 1.
        for (;; co_await Seconds(0.5f)) ++count;
    }
    Routine CountAfter(Tween tween) {
        co_await tween;
        ++count;
    }
    Action<> MakeCallback(std::string& out) {
        Action<> made;
        // Made while guarded by this component's id, so the callback belongs to the component and
        // its scene although it is later called from outside. The string it writes to must outlive
        // it.
        Guarded(Id(), [&] { made = [this, &out] { out = field; }; });
        return made;
    }

    int count = 0;
    // Being long, the text has memory of its own, so reading it after the component has been freed
    // would not go unnoticed by luck.
    std::string field = "a text too long to be kept inside the string itself";
};

// A base of its own, listed before EngineTest: bases are built in order and destroyed in reverse,
// so the diary still exists when the engine goes and components may write their last notes.
struct DiaryKeeper {
    Diary diary;
};

struct LifeCycle : DiaryKeeper, EngineTest {
    // Empties the diary too, so each expectation sees only what came after the last read.
    Diary Read() { return std::exchange(diary, {}); }
};

TEST_F(LifeCycle, ASceneIsWholeBeforeAnyHandlerRuns) {
    LoadScene([&] {
        GameObject& parent = CreateObject("parent");
        // Renamed after Add: the note "a create" proves that OnCreate had not yet run inside Add.
        parent.Add<Diarist>(diary, "unnamed").name = "a";
        parent.AddChild("child").Add<Diarist>(diary, "b");
        parent.AddChild("hidden").SetActive(false).Add<Diarist>(diary, "c");
        parent.Add<Diarist>(diary, "d").SetEnabled(false);
    });
    Frame();
    // A disabled component on an active object is created but neither enabled nor started, as d
    // shows; one on an inactive object is not even created. All creates come before the first
    // enable, and all enables before the first start.
    EXPECT_THAT(Read(), ElementsAre("a create", "b create", "d create", "a enable", "b enable", "a start", "b start",
                                    "a update", "b update"));

    FindObject("parent")->Find("hidden")->SetActive(true);
    FindObject("child")->SetActive(false);
    Frame();
    EXPECT_THAT(Read(), ElementsAre("c create", "c enable", "b disable", "c start", "a update", "c update"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrame) {
    GameObject& parent = CreateObject("parent");
    const Handle<Diarist> diarist = parent.AddChild("child").Add<Diarist>(diary, "a");
    Frame();
    Read();

    Destroy(parent);
    EXPECT_TRUE(diarist && FindObject("child") && FindComponent<Diarist>());
    Frame();
    EXPECT_FALSE(diarist || FindObject("child") || FindComponent<Diarist>());
    // The object is still updated in the frame in which it was destroyed, and the child goes with
    // its parent.
    EXPECT_THAT(Read(), ElementsAre("a update", "a disable", "a destroy"));
}

TEST_F(LifeCycle, ACallbackOutlivesItsComponentButNotItsScene) {
    Script& script = CreateObject("target").Add<Script>();
    std::string read;
    const Action<> callback = script.MakeCallback(read);
    Destroy(script.gameObject());
    // Lets the destruction take place, so that the call below finds the component gone from the
    // scene.
    Advance(1);
    callback();
    EXPECT_THAT(std::exchange(read, {}), HasSubstr("too long"));

    LoadScene([] {});
    callback();
    EXPECT_EQ(read, "");
}

TEST_F(LifeCycle, PersistentObjectsAloneSurviveASceneLoad) {
    Script& kept = CreateObject("kept").Add<Script>();
    kept.gameObject().MakePersistent();
    kept.Count();
    const Handle<Script> lost = CreateObject("lost").Add<Script>();
    lost->Count();
    LoadScene([] {});
    Advance(0.5);
    EXPECT_FALSE(lost);
    // One count at the start and one half a second later. A load that stopped the routine would
    // leave 1, and one that began it again would give 3.
    EXPECT_EQ(kept.count, 2);
}

TEST_F(LifeCycle, AHeldSceneRunsOnlyItsCoverAndThePersistentObjectsUntilTheNextSceneLoads) {
    Script& level = CreateObject("level").Add<Script>();
    level.gameObject().Add<Diarist>(diary, "level");
    const Handle<Diarist> leaving = CreateObject("leaving").Add<Diarist>(diary, "leaving");
    Script& cover = CreateObject("cover").AddChild("bar").Add<Script>();
    Script& kept = CreateObject("kept").Add<Script>();
    kept.gameObject().MakePersistent();
    // Each source adds its own power of ten, so a wrong sum tells which of the call, the tween and
    // the clip ran.
    int ran = 0;
    level.Count();
    kept.Count();
    level.CallAfter(0.2f, [&] { ran += 1; });
    Tween::Scale(level.gameObject(), 2, 0.3f).OnComplete(Action<>(level, [&] { ran += 10; }));
    level.gameObject().Add<Animator>().AddState("Tick", Clip(0.4f).Loop().At(0.2f, [&] { ran += 100; }));
    std::string read;
    const Action<> stored = level.MakeCallback(read);
    Frame();
    Read();
    const float scale = level.gameObject().LocalScale().x;

    Scenes::HoldBehind(*cover.gameObject().Parent());
    // What the cover does runs through, with what it calls in the scene's name.
    cover.CallAfter(1, [&] { stored(); });
    // Called from outside the cover, the callback has to do nothing while its scene is held.
    stored();
    Destroy(leaving, 0.5f);
    // Longer than the 0.2 and 0.3 seconds of everything set going on the level, and than the 0.5
    // of the delayed destruction, but short of the cover's call at 1.
    Advance(0.9);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(level.count, 1);
    EXPECT_EQ(level.gameObject().LocalScale().x, scale);
    EXPECT_EQ(read, "");
    EXPECT_EQ(kept.count, 2);
    // Objects still leave as ever.
    EXPECT_THAT(Read(), ElementsAre("leaving disable", "leaving destroy"));

    Advance(0.2);
    // By now 1.1 seconds have passed and the cover has made its call. The same callback that did
    // nothing before works when called from there.
    EXPECT_EQ(read, level.field);
    LoadScene([&] { CreateObject("next").Add<Diarist>(diary, "next"); });
    Frame();
    EXPECT_THAT(Read(), ElementsAre("level disable", "level destroy", "next create", "next enable", "next start",
                                    "next update"));
}

TEST_F(LifeCycle, AContentErrorAbandonsOnlyItsOwnCallback) {
    Script& script = CreateObject("Tweezer").Add<Script>();
    // The empty handle raises its error before the sum is stored, so none of the 100 arrives. The
    // next call fails likewise on a name that is no number, and only the last one adds its 1.
    script.CallAfter(0, [&] { script.count += Handle<Script>()->count + 100; });
    script.CallAfter(0, [&] { script.count += script.gameObject().NameAsIndex() + 100; });
    script.CallAfter(0, [&] { ++script.count; });
    Frame();
    EXPECT_EQ(script.count, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("on Tweezer: an empty handle"), HasSubstr("is no number")));
}

TEST_F(LifeCycle, DeactivationEndsRoutinesButNotDelayedCalls) {
    Script& script = CreateObject("script").Add<Script>();
    script.Count();
    // Disabling the component alone does not end its routine, which goes on to 3. Only the
    // object's deactivation below ends it.
    script.SetEnabled(false);
    Advance(1);
    EXPECT_EQ(script.count, 3);

    script.CallAfter(1, [&] { script.count += 10; });
    script.CallAfter(
        1, [&] { script.count += 100; }, "cancelled");
    script.CancelCalls("cancelled");
    script.gameObject().SetActive(false).SetActive(true).SetActive(false);
    Advance(2);
    // The 3 from before and the 10 of the delayed call. The routine did not start again with the
    // brief reactivation, and the 100 was cancelled by its name.
    EXPECT_EQ(script.count, 13);
}

TEST_F(LifeCycle, ARoutineGoesOnAfterItsTweenUnlessThatIsKilled) {
    Script& script = CreateObject("script").Add<Script>();
    script.CountAfter(Tween::Scale(script.gameObject(), 2, 0.5f));
    Advance(0.6);
    const Routine second = script.CountAfter(Tween::Scale(script.gameObject(), 3, 0.5f));
    // The first tween ended at 0.5 seconds, so only the second is left to kill. Its routine ends
    // with it instead of counting.
    Tween::Kill(script.gameObject());
    Advance(1);
    EXPECT_EQ(script.count, 1);
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseAndAZeroScaleGivesNoNan) {
    GameObject& parent = CreateObject("parent", {1, 2}).SetLocalAngle(90).SetLocalScale(2);
    GameObject& child = CreateObject("child", {3, 4}).SetLocalAngle(30);
    const Vec3 corner = child.TransformPoint({1, 1});
    child.SetParent(parent);
    EXPECT_NEAR(Distance(child.TransformPoint({1, 1}), corner), 0, 1e-4);
    // The parent is turned by 90 degrees, so the child needs -60 of its own to keep its 30 in the
    // world.
    EXPECT_NEAR(child.LocalEuler().z, -60, 1e-3);

    // A scale of zero has no inverse, yet placing the child and taking it out of the parent both
    // have to undo the parent's scale.
    parent.SetLocalScale(0);
    child.SetPosition({5, 5}).SetParent(nullptr);
    EXPECT_TRUE(std::isfinite(child.TransformPoint({1, 1}).Length()));
}

}  // namespace
