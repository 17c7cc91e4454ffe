#include "support/engine_test.h"

namespace {

struct Counter : Component {
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerStay(Collider& other) override {
        ++stays;
        if (onStay) onStay(other);
    }
    void OnTriggerExit(Collider&) override { ++exits; }
    void OnLeftView() override { Destroy(gameObject()); }
    void Clear() { enters = stays = exits = 0; }

    int enters = 0, stays = 0, exits = 0;
    std::function<void(Collider&)> onStay;
};

struct Contacts : EngineTest {
    Contacts() {
        tool.Add<Body>();
        tool.AddChild("tip").Add<CircleCollider>(0.2f);
    }

    GameObject& tool = CreateObject("tool");
    Counter& toolHeard = tool.Add<Counter>();
    GameObject& target = CreateObject("target");
    Collider& box = target.Add<BoxCollider>();
    Counter& targetHeard = target.Add<Counter>();
};

TEST_F(Contacts, BothSidesHearFiftyStepsASecondAtAnyFrameRate) {
    for (const int rate : {10, 60}) {
        fps = rate;
        toolHeard.stays = 0;
        tool.SetPosition({0.6, 0});
        Advance(2);
        EXPECT_NEAR(toolHeard.stays, 99, 1);
        tool.SetPosition({0.68, 0.68});
        Advance(0.2);
    }
    for (const Counter* side : {&toolHeard, &targetHeard})
        EXPECT_EQ(std::pair(side->enters, side->exits), std::pair(2, 2));
}

TEST_F(Contacts, TheyNeedATriggerAndTwoDifferentBodiesOrOne) {
    Counter& sameBody = tool.AddChild("handle", {0, -3}).Add<Counter>();
    sameBody.gameObject().Add<BoxCollider>();
    tool.AddChild("grip", {0, -3}).Add<BoxCollider>();
    Counter& noBody = CreateObject("neighbour", {0.9, 0}).Add<Counter>();
    noBody.gameObject().Add<BoxCollider>();
    box.isTrigger = tool.Child(0).Get<Collider>()->isTrigger = false;
    Advance(0.2);
    EXPECT_EQ(sameBody.enters + noBody.enters + targetHeard.enters, 0);
}

TEST_F(Contacts, AColliderPutOutOfPlayCountsOnceHoweverLongTheFrame) {
    fps = 10;
    tool.AddChild("second tip").Add<EdgeCollider>();
    targetHeard.onStay = [&](Collider&) { box.SetEnabled(false); };
    Advance(0.5);
    EXPECT_EQ(targetHeard.stays, 1);

    targetHeard.onStay = [&](Collider&) { Destroy(target); };
    box.SetEnabled(true);
    Advance(0.5);
    EXPECT_EQ(targetHeard.enters, 4);
    EXPECT_EQ(targetHeard.stays, 2);
}

TEST_F(Contacts, ADynamicBodyFallsThroughThingsAndOutOfView) {
    CreateObject("camera").Add<Camera>();
    tool.SetPosition({0, 2}).Add<SpriteRenderer>(Sprite(Texture::Create(10, 10)));
    tool.Get<Body>()->dynamic = true;
    Advance(1);
    EXPECT_EQ(targetHeard.exits, 1);
    EXPECT_NEAR(tool.Position().y, -3, 0.2);
    Advance(0.4);
    EXPECT_FALSE(FindObject("tool"));
}

// Strokes: a tool that the finger drags, over a row of marks.

/// Follows the finger, and is put back where it was taken from when let go.
struct Follows : Component {
    void OnPress() override { home = gameObject().Position(); }
    void OnDrag() override { gameObject().SetPosition({Input::PointerInWorld(), 0}); }
    void OnRelease() override { gameObject().SetPosition(home); }
    Vec3 home;
};

struct Strokes : EngineTest {
    static constexpr int kMarks = 12;
    Strokes() {
        CreateObject("camera").Add<Camera>();
        tool.Add<Body>();
        tool.Add<CircleCollider>(0.1f);
        tool.Add<Follows>();
        for (int i = 0; i < kMarks; ++i) {
            GameObject& mark = CreateObject(fmt::format("mark {}", i), {-1.65 + 0.3 * i, 0});
            mark.Add<BoxCollider>(Vec2(0.05, 0.05));
            marks.push_back(&mark.Add<Counter>());
        }
    }
    static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen(world); }
    /// The finger takes the tool and goes through these points of the world, one a frame.
    void Stroke(std::initializer_list<Vec2> way) {
        Press(OnScreen(tool.Position().xy()));
        for (const Vec2 point : way) MoveTo(OnScreen(point));
    }
    std::vector<int> Enters() const {
        std::vector<int> enters;
        for (const Counter* mark : marks) enters.push_back(mark->enters);
        return enters;
    }

    GameObject& tool = CreateObject("tool", {-2.2, 0.5});
    std::vector<Counter*> marks;
};

TEST_F(Strokes, AStrokeInOneFrameMeetsAllThatItCrossesOnceAtAnyFrameRate) {
    // The tool a body and the marks not; then the marks bodies too, and older than the tool's collider; then only the
    // marks bodies.
    for (const auto& [rate, marksAreBodies, toolIsBody] : {std::tuple(13, false, true),
                                                           {24, false, true},
                                                           {60, false, true},
                                                           {13, true, true},
                                                           {60, true, true},
                                                           {13, true, false},
                                                           {60, true, false}}) {
        SCOPED_TRACE(testing::Message() << rate << " fps, marks bodies " << marksAreBodies << ", tool " << toolIsBody);
        fps = rate;
        if (marksAreBodies && !marks.front()->gameObject().Get<Body>()) {
            for (Counter* mark : marks) mark->gameObject().Add<Body>();
            tool.Get<Collider>()->SetEnabled(false);
            tool.Get<Collider>()->SetEnabled(true);
        }
        if (!toolIsBody) Destroy(tool.Get<Body>());
        Frame();
        for (Counter* mark : marks) mark->Clear();
        // About 540 pixels a frame, over the row and back, and over it again.
        Stroke({{-2, 0}, {2.2, 0}});
        for (const Vec2 point : {Vec2(-2, 0), Vec2(2.2, 0)}) {
            Advance(0.1);
            MoveTo(OnScreen(point));
        }
        Advance(0.3);
        EXPECT_THAT(Enters(), testing::Each(3));
        for (const Counter* mark : marks) EXPECT_EQ(mark->exits, mark->enters);
        Release(OnScreen({2.2, 0}));
        Advance(0.3);
    }
}

TEST_F(Strokes, AToolPutBackByTheRulesMeetsNothingOnTheWay) {
    fps = 13;
    // Taken round the row without crossing it and let go, it leaps back to where it was taken, over the row.
    tool.SetPosition({2.2, 0.5});
    Stroke({{2.2, -0.5}, {-2.2, -0.5}});
    Release(OnScreen({-2.2, -0.5}));
    Advance(0.3);
    EXPECT_THAT(Enters(), testing::Each(0));
}

TEST_F(Strokes, AFastStrokeWipesNoMoreInAFrameThanAStillFinger) {
    // A wide smear under the row: the tool is over it all the way, and on many places of its way each step.
    GameObject& smear = CreateObject("smear", {0, -0.3});
    smear.Add<BoxCollider>(Vec2(4, 0.3));
    Counter& wiped = smear.Add<Counter>();
    for (const int rate : {13, 60}) {
        SCOPED_TRACE(rate);
        fps = rate;
        wiped.Clear();
        tool.SetPosition({-2.3, -0.3});
        Advance(0.1);
        Stroke({});
        const double start = engine.clock.now;
        for (int swing = 0; swing < 20; ++swing) MoveTo(OnScreen({swing % 2 ? -1.9 : 1.9, -0.3}));
        const double steps = (engine.clock.now - start) / Time::kPhysicsStep;
        EXPECT_EQ(wiped.enters, 1);
        EXPECT_LE(wiped.stays, steps);
        // It is on the smear from half way through the first swing.
        EXPECT_GE(wiped.stays, steps - 4);
        Release(OnScreen({1.9, -0.3}));
        Advance(0.2);
        EXPECT_EQ(wiped.exits, 1);
    }
}

}  // namespace
