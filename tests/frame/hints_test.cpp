#include "content/kit/kit.h"
#include "support/engine_test.h"

namespace {

namespace kit = content::kit;
using Gesture = kit::GloveHint::Gesture;
/// Drawn, so that what shows can be looked at.
class Gloves : public EngineTest {
protected:
    Gloves() : EngineTest({.graphics = TestGraphics()}) {}
};

/// The box on the screen that a part of a hint fills.
Rect DrawnBox(const Renderer& part) {
    const GameObject& object = part.gameObject();
    const Rect rect = object.LocalRect();
    Rect box{ScreenPointOf(object, rect.min), ScreenPointOf(object, rect.min)};
    for (const Vec2 corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)})
        box.Include(ScreenPointOf(object, corner));
    return box;
}

/// How large the glove is drawn: it shrinks as it presses.
float DrawnSize(const kit::GloveHint& hint) {
    const GameObject& glove = hint.glove->gameObject();
    return Distance(ScreenPointOf(glove, {1, 0}), ScreenPointOf(glove));
}

/// How many texels of the screen the hint's glove changes: none where something is drawn over it.
int TexelsShownBy(const kit::GloveHint& hint) {
    const TexturePtr with = Engine::Current().Screenshot();
    const float alpha = std::exchange(hint.glove->color.a, 0);
    const TexturePtr without = Engine::Current().Screenshot();
    hint.glove->color.a = alpha;
    const auto a = with->Texels(), b = without->Texels();
    int changed = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        changed += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b) > 12;
    return changed;
}

TEST_F(Gloves, StayWhollyInsideTheScreenWithTheFingertipWhereTheyPoint) {
    kit::AddMainCamera();
    GameObject& canvas = kit::AddOverlay("HUD", kit::Order::kHud);
    // Pixels from the screen's middle, y up, as on an overlay: 30 px in from the corners and the middles of the edges,
    // and the middle.
    const std::vector<Vec2> places{{-330, 610},  {0, 610},  {330, 610},  {-330, 0}, {330, 0},
                                   {-330, -610}, {0, -610}, {330, -610}, {0, 0},    {300, -560}};
    struct Case {
        std::string name;
        std::function<GameObject&(GameObject&, Vec2)> add;
    };
    const std::vector<Case> cases{
        {"tap", [](GameObject& on, Vec2 at) -> GameObject& { return kit::AddTapHint(on, "Hint", at); }},
        {"double tap", [](GameObject& on, Vec2 at) -> GameObject& { return kit::AddDoubleTapHint(on, "Hint", at); }},
        {"hold", [](GameObject& on, Vec2 at) -> GameObject& { return kit::AddHoldHint(on, "Hint", at, 3.1f); }},
        {"rub", [](GameObject& on, Vec2 at) -> GameObject& { return kit::AddRubHint(on, "Hint", at); }},
        {"drag to the middle",
         [](GameObject& on, Vec2 at) -> GameObject& { return kit::AddDragHint(on, "Hint", at, at * 0.2f); }},
        {"drag from the middle",
         [](GameObject& on, Vec2 at) -> GameObject& { return kit::AddDragHint(on, "Hint", at * 0.2f, at); }},
        {"swipe", [](GameObject& on, Vec2 at) -> GameObject& { return kit::AddSwipeHint(on, "Hint", at * 0.5f, at); }},
    };
    for (const Case& c : cases) {
        for (const Vec2 place : places) {
            GameObject& object = c.add(canvas, place).SetActive(true);
            const kit::GloveHint& hint = *object.Get<kit::GloveHint>();
            const std::vector<Vec2> route = hint.Route();
            Rect passed{Screen::kRect.max, Screen::kRect.min};
            for (int frame = 0; frame < 6 * 60; ++frame) {
                Frame();
                if (hint.glove->color.a < 0.05f) continue;
                const Rect box = DrawnBox(*hint.glove);
                passed.Include(box.min), passed.Include(box.max);
                // Pressed, the fingertip is on its way, whatever way the hand is turned.
                const Vec2 tip = ScreenPointOf(hint.glove->gameObject());
                if (DrawnSize(hint) < 0.921f && hint.gesture != Gesture::Rub && hint.gesture != Gesture::Drag &&
                    hint.gesture != Gesture::Swipe) {
                    EXPECT_LT(Distance(tip, route.front()), 1) << c.name << " at " << place.x << ", " << place.y;
                }
            }
            EXPECT_TRUE(Screen::kRect.Contains(passed.min) && Screen::kRect.Contains(passed.max))
                << c.name << " at " << place.x << ", " << place.y << ": the glove reaches " << passed.min.x << ", "
                << passed.min.y << " to " << passed.max.x << ", " << passed.max.y;
            Destroy(object);
            Frame();
        }
    }
}

TEST_F(Gloves, AreDrawnOverWhateverComesAfterThemOrSortsAboveThem) {
    kit::AddMainCamera();
    // On a canvas, a card made after the hint, over its fingertip and its hand.
    GameObject& canvas = kit::AddOverlay("Panel", 10);
    const auto& onCanvas = *kit::AddTapHint(canvas, "Card Hint", {0, 300}).SetActive(true).Get<kit::GloveHint>();
    kit::AddPicture(canvas, Sprite("kit/ui/white"), {60, 240}, {300, 300});
    // In the world, a hint inside a sorting group under another that covers it.
    GameObject& low = CreateObject("Low").Add<SortingGroup>(1).gameObject();
    const auto& inWorld = *kit::AddTapHint(low, "World Hint", {0, -2}).SetActive(true).Get<kit::GloveHint>();
    GameObject& cover = CreateObject("Cover", {0.5, -2.5}).Add<SortingGroup>(2).gameObject();
    cover.Add<SpriteRenderer>(Sprite("kit/ui/white")).gameObject().SetLocalScale(40);
    // On a canvas within another, sorted above a third that covers it.
    GameObject& inner = canvas.AddChild("Inner").Add<Canvas>(Canvas::Mode::Overlay, 30).gameObject();
    const auto& nested = *kit::AddTapHint(inner, "Inner Hint", {-250, -300}).SetActive(true).Get<kit::GloveHint>();
    kit::AddPicture(kit::AddOverlay("Sheet", 20), Sprite("kit/ui/white"), {-190, -360}, {300, 300});
    Advance(0.5);
    for (const kit::GloveHint* hint : {&onCanvas, &inWorld, &nested}) {
        ASSERT_GT(hint->glove->color.a, 0.9f);
        // Most of the glove's picture shows; the rest of its box is clear.
        EXPECT_GT(TexelsShownBy(*hint), 4000) << hint->gameObject().name;
    }
}

TEST_F(Gloves, HoldDownForTheActsLengthAndSwipeInQuickStrokes) {
    kit::AddMainCamera();
    GameObject& canvas = kit::AddOverlay("HUD");
    struct Case {
        std::string name;
        GameObject& hint;
        /// How many times it goes down in a showing, and for how long at least and at most each time.
        int presses;
        float shortest, longest;
    };
    const std::vector<Case> cases{
        {"the leg's wax", kit::AddHoldHint(canvas, "Wax", {}, 3.1f), 1, 3.1f, 3.6f},
        {"an ear's wax", kit::AddHoldHint(canvas, "Ear Wax", {}, 1.6f), 1, 1.6f, 2.1f},
        {"a tap", kit::AddTapHint(canvas, "Tap"), 1, 0.1f, 0.3f},
        {"a double tap", kit::AddDoubleTapHint(canvas, "Double"), 2, 0.05f, 0.3f},
        {"two swipes", kit::AddSwipeHint(canvas, "Swipe", {-200, 0}, {200, 0}, 2), 2, 0.3f, 0.5f},
    };
    constexpr float kFrame = 1 / 60.0f;
    for (const Case& c : cases) {
        c.hint.SetActive(true);
        const kit::GloveHint& hint = *c.hint.Get<kit::GloveHint>();
        std::vector<float> downs;
        bool wasDown = false, ringStayed = true;
        float fillWas = -1;
        // The second showing, once the glove has faded in.
        const int frames = static_cast<int>(std::round(hint.CycleSeconds() / kFrame));
        for (int frame = 0; frame < frames; ++frame) Frame();
        for (int frame = frames; frame < 2 * frames; ++frame) {
            Frame();
            // Down is where the glove is drawn pressed: at its smaller size, whatever the hint says of itself.
            const bool down = hint.glove->color.a > 0.5f && DrawnSize(hint) < 0.92f + 0.07f;
            if (down && !wasDown) downs.push_back(0);
            if (down) downs.back() += kFrame;
            wasDown = down;
            EXPECT_EQ(down, hint.IsDownAt(static_cast<float>(frame + 1) * kFrame)) << c.name << " at frame " << frame;
            if (hint.gesture != Gesture::Hold || !down || downs.back() < 0.2f) continue;
            // Held, the ring stays, not rippling as taps would, and the filling only grows.
            ringStayed &= hint.ring->color.a > 0.9f;
            const float fill = DrawnBox(*hint.fill).Size().x;
            EXPECT_GE(fill, fillWas - 0.01f) << c.name;
            fillWas = fill;
        }
        EXPECT_TRUE(ringStayed) << c.name;
        ASSERT_EQ(downs.size(), c.presses) << c.name;
        for (const float seconds : downs) {
            EXPECT_GE(seconds, c.shortest) << c.name;
            EXPECT_LE(seconds, c.longest) << c.name;
        }
        c.hint.SetActive(false);
    }
}

TEST_F(Gloves, ShowTheToolWhereItWorksWhenItsEndHangsFarFromTheFinger) {
    kit::AddMainCamera();
    GameObject& tool = CreateObject("Tweezers", {-1, -2});
    tool.Add<SpriteRenderer>(Sprite("kit/hints/arrow"));
    // Its tips: a picture turned, shrunk, mirrored and pivoted at a corner.
    GameObject& tips = tool.AddChild("Tips", {0, 1.5}).SetLocalAngle(30).SetLocalScale({-0.5, 0.7, 1});
    tips.Add<SpriteRenderer>(Sprite("kit/hints/glove"));
    GameObject& target = CreateObject("Splinter", {1, 2});
    // The finger holds the tool 1.5 below its tips, so it stops that far below the splinter.
    GameObject& object = kit::AddDragHint(tool, "Hint", {}, target);
    auto& hint = *object.Get<kit::GloveHint>();
    hint.targetOffset = {0, -1.5};
    kit::ShowToolAtEnd(object, tool);
    object.SetActive(true);
    const Camera& camera = *Camera::Main();
    const Vec2 shift = camera.WorldToScreen({2, 2.5}) - camera.WorldToScreen({0, 0});
    bool seen = false;
    for (int frame = 0; frame < static_cast<int>(hint.CycleSeconds() * 60); ++frame) {
        Frame();
        if (hint.ghost.size() != 2 || hint.ghost[1]->color.a < 0.3f) continue;
        seen = true;
        // Each point of each picture is drawn as far on as the finger goes: the tips' pivot on the splinter.
        EXPECT_LT(Distance(ScreenPointOf(hint.ghost[1]->gameObject()), camera.WorldToScreen({1, 2})), 1);
        for (int part = 0; part < 2; ++part) {
            const auto& picture = *(part == 0 ? tool : tips).Get<SpriteRenderer>();
            const GameObject& likeness = hint.ghost[part]->gameObject();
            const Rect bounds = picture.LocalBounds(), rect = likeness.LocalRect();
            for (const Vec2 along : {Vec2(0, 0), Vec2(1, 0), Vec2(0.3f, 1)}) {
                const Vec2 at = bounds.min + Vec2(along.x * bounds.Size().x, along.y * bounds.Size().y);
                const Vec2 drawn = rect.min + Vec2(along.x * rect.Size().x, along.y * rect.Size().y);
                EXPECT_LT(Distance(ScreenPointOf(likeness, drawn), ScreenPointOf(picture.gameObject(), at) + shift), 1)
                    << "part " << part << " at " << along.x << ", " << along.y;
            }
        }
    }
    EXPECT_TRUE(seen);
    // A tool taken up, or one whose end no longer hangs far, leaves no likeness behind.
    for (int frame = 0; frame < 300 && hint.ghost[1]->color.a < 0.3f; ++frame) Frame();
    ASSERT_GT(hint.ghost[1]->color.a, 0.3f);
    hint.ghostOf = nullptr;
    Frame();
    for (const Handle<Image>& likeness : hint.ghost) EXPECT_EQ(likeness->color.a, 0);
}

}  // namespace
