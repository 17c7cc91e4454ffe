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

}  // namespace
