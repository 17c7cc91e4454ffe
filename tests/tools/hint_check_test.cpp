#include "content/kit/kit.h"
#include "frame/played_game.h"
#include "playtest/hints.h"

namespace {

using namespace playtest;
namespace kit = content::kit;

/// Anything that a finger may take.
struct Takeable : Component {
    void OnPress() override {}
};

/// A tool and another thing that a finger may take, and a pulsing ring that shows either on the tool or on a spot of
/// the scene that takes no press.
class Rings : public PlayedGame {
protected:
    Rings() {
        Scenes::Register("Rings", [this] {
            kit::AddMainCamera();
            tool = Thing("Tool", {-2, 0});
            other = Thing("Other", {2, 0});
            onTool = Ring(*tool);
            onSpot = Ring(CreateObject("Spot", {0, 2}));
        });
        BootToMap(player);
        Scenes::Load("Rings");
        player.Wait(0.1f);
        check.errand = "rings";
    }

    static Handle<GameObject> Thing(std::string name, Vec2 at) {
        GameObject& thing = CreateObject(std::move(name), at);
        thing.Add<SpriteRenderer>(Sprite("kit/ui/white").Scaled(1.5f));
        thing.Add<BoxCollider>(Vec2(1.5f, 1.5f));
        thing.Add<Takeable>();
        return thing;
    }
    static Handle<GameObject> Ring(GameObject& on) {
        GameObject& ring = on.AddChild("Marker");
        ring.Add<SpriteRenderer>(Sprite("kit/hints/ring"));
        return ring;
    }
    /// The faults that a drag of the thing makes while only that ring shows.
    int FaultsOfDragging(Handle<GameObject> ring, Handle<GameObject> thing) {
        onTool->SetActive(ring == onTool);
        onSpot->SetActive(ring == onSpot);
        player.Frame();
        const int before = check.Totals().faults;
        check.Pressing(Act::Drag, OnScreen(thing->Position().xy()), thing, "dragging", "");
        check.Abandoned();
        return check.Totals().faults - before;
    }

    HintCheck check;
    Handle<GameObject> tool, other, onTool, onSpot;
};

TEST_F(Rings, ARingOnAToolAsksForThatToolAndOneOnATargetForWhateverIsInPlay) {
    struct Case {
        const char* what;
        Handle<GameObject> ring, thing;
        int faults;
    };
    const Case cases[] = {
        {"the tool under its own ring", onTool, tool, 0},
        {"another thing while the tool's ring shows", onTool, other, 1},
        {"another thing while a target's ring shows", onSpot, other, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FaultsOfDragging(c.ring, c.thing), c.faults);
    }
    expectedErrors = 1;
}

/// Things of a few shapes to be pressed, and gloves to show on them.
class Presses : public PlayedGame {
protected:
    Presses() {
        Scenes::Register("Presses", [this] {
            kit::AddMainCamera();
            square = Thing("Square", {-2, 2}, {1.5f, 1.5f});
            stick = Thing("Stick", {2, 2}, {0.25f, 3.5f});
            stick->SetLocalAngle(35);
            gripped = Thing("Gripped Stick", {-2, -2}, {0.25f, 3.5f});
            gripped->SetLocalAngle(35);
            GameObject& grip = gripped->AddChild("Grip");
            grip.Add<BoxCollider>(Vec2(1.4f, 3.5f));
            grip.Add<Takeable>();
            // A square whose right two thirds lie under another thing that takes presses, drawn over it.
            covered = Thing("Covered Square", {0, -4}, {1.5f, 1.5f});
            Thing("Cover", {0.5f, -4}, {1.5f, 1.5f})->Child(0).Get<SpriteRenderer>()->sortingOrder = 1;
            onSquare = kit::AddTapHint(*square, "Glove").SetActive(true);
            onStick = kit::AddTapHint(*stick, "Glove").SetActive(true);
            onNothing = kit::AddTapHint(CreateObject("Nowhere", {2, -3}), "Glove").SetActive(true);
        });
        BootToMap(player);
        Scenes::Load("Presses");
        player.Wait(0.1f);
        check.errand = "presses";
    }

    static Handle<GameObject> Thing(std::string name, Vec2 at, Vec2 size) {
        GameObject& thing = CreateObject(std::move(name), at);
        thing.AddChild("Picture").SetLocalScale(Vec3(size, 1)).Add<SpriteRenderer>(Sprite("kit/ui/white"));
        thing.Add<BoxCollider>(size);
        thing.Add<Takeable>();
        return thing;
    }
    static float Pixels(float units) { return OnScreen({units, 0}).x - OnScreen({0, 0}).x; }
    /// The faults while only these gloves show, for a second.
    int FaultsShowing(std::vector<Handle<GameObject>> gloves) {
        for (const Handle<GameObject>& glove : {onSquare, onStick, onNothing})
            glove->SetActive(std::ranges::find(gloves, glove) != gloves.end());
        const int before = check.Totals().faults;
        for (int frame = 0; frame < 60; ++frame) {
            player.Frame();
            check.Watch({}, false, fmt::format("showing {}", gloves.size()));
        }
        return check.Totals().faults - before;
    }

    HintCheck check;
    Handle<GameObject> square, stick, gripped, covered, onSquare, onStick, onNothing;
};

TEST_F(Presses, WhatTakesAPressIsMeasuredAcrossItsShapeNotItsUprightBox) {
    const auto across = [](Handle<GameObject> thing) {
        return PressAreaAbout(Pointer::TargetAt(OnScreen(thing->Position().xy())), OnScreen(thing->Position().xy()))
            .across;
    };
    // Short of it by no more than two of the steps at which presses are tried, and never wider than it is.
    EXPECT_LE(across(square), Pixels(1.5f));
    EXPECT_GE(across(square), Pixels(1.5f) - 8);
    // The slanted stick's upright box is wide both ways; it is a finger's breadth nowhere.
    const std::vector<Rect> box = TouchAreas(*stick);
    ASSERT_FALSE(box.empty());
    EXPECT_GT(std::min(box[0].Size().x, box[0].Size().y), 96);
    EXPECT_LE(across(stick), Pixels(0.25f));
    // A grip that is not drawn counts for the stick it widens.
    EXPECT_GE(across(gripped), Pixels(1.4f) - 8);
    // What is drawn over a thing and takes the press narrows it to the strip that shows.
    const Vec2 strip = OnScreen({-0.5f, -4});
    ASSERT_EQ(Pointer::TargetAt(strip), covered);
    EXPECT_LE(PressAreaAbout(covered, strip).across, Pixels(0.5f));
    EXPECT_GE(PressAreaAbout(covered, strip).across, Pixels(0.5f) - 8);
}

TEST_F(Presses, TwoGlovesAtOnceAreAFaultUnlessTheyOfferChoicesOfOneStep) {
    EXPECT_EQ(FaultsShowing({onSquare}), 0);
    EXPECT_EQ(FaultsShowing({onSquare, onStick}), 0) << "two taps, either of which the scene takes";
    EXPECT_EQ(FaultsShowing({onSquare, onNothing}), 1) << "a tap beside one on nothing that takes it";
    expectedErrors = 1;
}

/// A thing that a tool works on, and gloves that show a tap, a hold and a drag about it, each alone.
class Gloves : public PlayedGame {
protected:
    explicit Gloves(playtest::Options options = {}) : PlayedGame(std::move(options)) {
        Scenes::Register("Gloves", [this] {
            kit::AddMainCamera();
            target = CreateObject("Target", kTarget);
            target->Add<SpriteRenderer>(Sprite("kit/ui/white").Scaled(1.5f));
            target->Add<BoxCollider>(Vec2(1.5f, 1.5f));
            target->Add<Takeable>();
            tap = kit::AddTapHint(*target, "Tap Glove").SetActive(true);
            hold = kit::AddHoldHint(*target, "Hold Glove");
        });
        BootToMap(player);
        Scenes::Load("Gloves");
        player.Wait(0.1f);
        // A card drawn over the glove's fingertip, hovering or touching, and one over its hand alone, below and to the
        // right of the fingertip.
        overTip = Card("Card On The Fingertip", {0, 0}, 80);
        overHand = Card("Card On The Hand", {90, -80}, 50);
        player.Wait(0.4f);
        check.errand = "gloves";
    }

    /// A square so many pixels across, and so many from the target's middle on the screen, on a panel over the level
    /// and its gloves.
    Handle<GameObject> Card(std::string name, Vec2 off, float pixels) {
        GameObject& panel = kit::AddOverlay(std::move(name), 100);
        kit::AddPicture(panel, Sprite("kit/ui/white"), LocalPointOf(panel, OnScreen(kTarget) + off), {pixels, pixels});
        return panel.SetActive(false);
    }
    static float Pixels(float units) { return OnScreen({units, 0}).x - OnScreen({0, 0}).x; }
    int FaultsSince(int before) const { return check.Totals().faults - before; }

    static constexpr Vec2 kTarget{0, 2};
    HintCheck check;
    Handle<GameObject> target, tap, hold, overTip, overHand;
};

TEST_F(Gloves, AGloveCountsAsShownOnlyWhereItsFingertipIsDrawnOnTop) {
    struct Case {
        const char* what;
        Handle<GameObject> card;
        int faults;
    };
    const Case cases[] = {{"nothing over it", nullptr, 0},
                          {"a card over its hand", overHand, 0},
                          {"a card over its fingertip", overTip, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Handle<GameObject>& card : {overTip, overHand}) card->SetActive(card == c.card);
        player.Wait(0.3f);
        const int before = check.Totals().faults;
        check.Drawn(player.Look(), c.what);
        EXPECT_EQ(FaultsSince(before), 0) << "hidden for a moment only";
        player.Wait(1.1f);
        check.Drawn(player.Look(), c.what);
        EXPECT_EQ(FaultsSince(before), c.faults);
    }
    expectedErrors = 1;
}

TEST_F(Gloves, AnActThatFollowsAGloveNeverSeenOnTopIsAFault) {
    const Vec2 at = OnScreen(target->Position().xy());
    const auto faultsTapping = [&](Handle<GameObject> card) {
        // The glove comes again, with the card over its fingertip or not, and is tapped before a second has passed.
        tap->SetActive(false);
        overTip->SetActive(card == overTip);
        player.Wait(0.2f);
        check.Drawn(player.Look(), "tapping");
        tap->SetActive(true);
        player.Wait(0.5f);
        check.Drawn(player.Look(), "tapping");
        const int before = check.Totals().faults;
        check.Pressing(Act::Tap, at, target, "tapping", "");
        check.Taken();
        return FaultsSince(before);
    };
    EXPECT_EQ(faultsTapping(nullptr), 0);
    EXPECT_EQ(faultsTapping(overTip), 1);
    expectedErrors = 1;
}

TEST_F(Gloves, AHoldGloveMustStayDownAsLongAsItsHoldTakes) {
    tap->SetActive(false);
    hold->SetActive(true);
    // Watched down and up once, as a child sees it before copying it.
    for (int frame = 0; frame < 180 && !check.HoldGloveSeenWhole(); ++frame) {
        player.Frame();
        check.Watch({}, false, "watching");
    }
    ASSERT_TRUE(check.HoldGloveSeenWhole());
    const Vec2 at = OnScreen(target->Position().xy());
    const auto faultsHolding = [&](double seconds) {
        const int before = check.Totals().faults;
        check.Pressing(Act::Hold, at, target, "holding", "");
        check.Held(seconds, "holding");
        check.Taken();
        return FaultsSince(before);
    };
    EXPECT_EQ(faultsHolding(1.2), 0) << "done well within the glove's time down";
    EXPECT_EQ(faultsHolding(3.1), 1) << "done only after the glove has lifted";
    expectedErrors = 1;
}

/// What is held does its work while a finger is on it, going on from where it paused, and takes the finger no more
/// once that is done; the step ends a second later, as a peeled strip flies off first.
struct Strip : Takeable {
    float work = 0, held = 0;
    bool down = false;
    std::optional<double> doneAt;

    void OnPress() override { down = true; }
    void OnRelease() override { down = false; }
    void OnUpdate() override {
        if (!down || doneAt) return;
        held += Time::Delta();
        if (held < work) return;
        doneAt = Time::RealNow();
        gameObject().Get<BoxCollider>()->SetEnabled(false);
    }
    bool StepOver() const { return doneAt && Time::RealNow() >= *doneAt + 1; }
};

/// The same, held by a player whose acts are checked against the gloves.
class CheckedGloves : public Gloves {
protected:
    CheckedGloves() : Gloves({.checkHints = true}) {}
};

TEST_F(CheckedGloves, AHoldIsDoneWhenWhatIsHeldTakesTheFingerNoMoreNotWhenItsStepEnds) {
    tap->SetActive(false);
    hold->SetActive(true);
    Strip& strip = target->Add<Strip>();
    player.inLevel = true;
    struct Case {
        const char* what;
        float work;
        int faults;
    };
    // The glove stays down for its two seconds and a little more.
    const Case cases[] = {{"done while the glove is down", 1.8f, 0}, {"done only after the glove lifts", 3.2f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        strip.work = c.work, strip.held = 0, strip.doneAt.reset();
        target->Get<BoxCollider>()->SetEnabled(true);
        player.Wait(0.5f);
        const int before = player.hints.Totals().faults;
        player.Hold(
            target, [&] { return strip.StepOver(); }, 10);
        EXPECT_EQ(player.hints.Totals().faults - before, c.faults);
    }
    player.inLevel = false;
    expectedErrors = 1;
}

TEST_F(Gloves, ADragsGloveEndsOnWhatItsToolWorksOnOrDrawsTheToolThere) {
    tap->SetActive(false);
    const std::optional<SeenPicture> onto = PictureOf(target);
    ASSERT_TRUE(onto);
    const Vec2 on = OnScreen(target->Position().xy()), below = on - Vec2(0, 210);
    GameObject& drag = kit::AddDragHint(CreateObject("Tool", {-2, -3}), "Drag Glove", {}, {0, -2}).SetActive(true);
    player.Wait(0.1f);
    const Handle<kit::GloveHint> hint = drag.Get<kit::GloveHint>();
    const auto faultsEndingAt = [&](Vec2 end, std::optional<Vec2> drawnTool) {
        if (drawnTool) {
            // A picture of the tool, drawn with the glove, its working end as far from the fingertip as the target
            // is from the glove's end.
            GameObject& ghost = drag.AddChild("Ghost");
            ghost.Add<SpriteRenderer>(Sprite("kit/ui/white").Scaled(0.05f), 999);
            ghost.SetPosition(
                Vec3(Camera::Main()->ScreenToWorld(ScreenPointOf(hint->glove->gameObject()) + *drawnTool - end), 0));
        }
        const int before = check.Totals().faults;
        check.WorkedAlong({.object = drag, .gesture = Gesture::Drag, .tip = ScreenPointOf(drag), .end = end},
                          Vec2(0, 210), *onto, "dragging");
        if (const Handle<GameObject> ghost = FindObject("Ghost")) {
            ghost->SetActive(false);
            ghost->name = "Ghost gone";
        }
        return FaultsSince(before);
    };
    EXPECT_EQ(faultsEndingAt(on, {}), 0) << "the glove ends on the target";
    EXPECT_EQ(faultsEndingAt(below, {}), 1) << "the glove ends on bare skin, though the tool's end would reach it";
    EXPECT_EQ(faultsEndingAt(below, on), 0) << "the glove ends below, and a tool drawn with it ends on the target";
    EXPECT_EQ(faultsEndingAt(below, on - Vec2(0, 120)), 1) << "the tool drawn with it ends short of the target too";
    target->Get<SpriteRenderer>()->color.a = 0.3f;
    EXPECT_EQ(faultsEndingAt(on, {}), 0) << "the target is drawn faintly, as an outline of where the tool goes";
    target->Get<SpriteRenderer>()->color.a = 1;

    // The kit's likeness of a tool whose working end hangs far above the finger, shown where the drag ends.
    const Vec2 belowInWorld = Camera::Main()->ScreenToWorld(below), toolAt{2, -3};
    GameObject& far = CreateObject("Far Tool", toolAt);
    far.AddChild("Head", kTarget - belowInWorld).Add<SpriteRenderer>(Sprite("kit/ui/white").Scaled(0.05f), 999);
    GameObject& farGlove = kit::AddDragHint(far, "Far Glove", {}, belowInWorld - toolAt).SetActive(true);
    const auto faultsOfFarGlove = [&] {
        player.Wait(2);
        const int before = check.Totals().faults;
        check.WorkedAlong({.object = farGlove, .gesture = Gesture::Drag, .tip = ScreenPointOf(farGlove), .end = below},
                          Vec2(0, 210), *onto, "dragging");
        return FaultsSince(before);
    };
    drag.SetActive(false);
    EXPECT_EQ(faultsOfFarGlove(), 1) << "no likeness: the glove ends on bare skin";
    kit::ShowToolAtEnd(farGlove, far);
    EXPECT_EQ(faultsOfFarGlove(), 0) << "the likeness's end stands on the target";
    expectedErrors = 3;
}

}  // namespace
