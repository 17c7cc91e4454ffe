/*
 * Presses, drags and releases simulated pointers over sprites and canvases and checks who hears of
 * it. Pressable components and buttons append to one list in the fixture, and Heard() hands that
 * list over and empties it. The constructor sets up the camera and canvas that the helpers build
 * on. The last test instead compares two ways of finding what lies under a point.
 */
#include <set>

#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 kMiddle = Screen::kSize / 2;

struct Pressable : Component {
    explicit Pressable(std::vector<std::string>& out) : heard(out) {}
    void OnPress() override { heard.push_back(gameObject().name + " press"); }
    void OnDrag() override { heard.push_back(gameObject().name + " drag"); }
    void OnRelease() override { heard.push_back(gameObject().name + " release"); }
    // Refers to the fixture's list, so that events of several objects stay in the order in which
    // they came.
    std::vector<std::string>& heard;
};

struct Pointing : EngineTest {
    Pointing() {
        CreateObject("camera").Add<Camera>();
        canvas.Add<Canvas>();
    }
    GameObject& AddTool(std::string name, int order) {
        GameObject& tool = CreateObject(std::move(name));
        tool.Add<SpriteRenderer>(Sprite(), order);
        tool.Add<BoxCollider>();
        tool.Add<Pressable>(heard);
        return tool;
    }
    Button& AddButton(GameObject& parent, Vec2 place = {}) {
        return parent.AddChild("button", place).SetRectSize({200, 100}).Add<Button>([this] {
            heard.push_back("click");
        });
    }
    template <class T>
    T& AddScroller(GameObject& parent, Vec2 contentSize) {
        T& scroller = parent.AddChild("view").SetRectSize({600, 600}).Add<T>();
        scroller.content = scroller.gameObject().AddChild("content").SetRectSize(contentSize);
        scroller.SetOffset(0);
        return scroller;
    }
    void Drag(Vec2 by) {
        Press(kMiddle);
        // Ten steps make it a movement over several frames; dividing by 10.0f keeps i / 10 from
        // being rounded down to 0.
        for (int i = 1; i <= 10; ++i) MoveTo(kMiddle + by * (i / 10.0f));
        Release(kMiddle + by);
    }
    // Emptying the list lets each expectation see only what came since the one before.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    GameObject& canvas = CreateObject("canvas");
};

TEST_F(Pointing, TheTopmostHandlerTakesThePressAndKeepsItWithoutItsCollider) {
    GameObject& top = AddTool("top", 2);
    AddTool("low", 1);
    // Without its handler the object in front no longer takes the press, which goes on to "top".
    Destroy(AddTool("no handler", 3).Get<Pressable>());
    Frame();
    Press(kMiddle);
    // The press belongs to "top" from now on: it hears of drags and the release though the pointer
    // is elsewhere and could no longer hit it. A drag comes for each frame the press is held, even
    // one without movement.
    Destroy(top.Get<Collider>());
    MoveTo({0, 0});
    Frame();
    Release({0, 0});
    EXPECT_THAT(Heard(), ElementsAre("top press", "top drag", "top drag", "top release"));
}

TEST_F(Pointing, ATapWithinOneFrameAndALostFocusBothRelease) {
    AddTool("tool", 0);
    // Both changes arrive before a frame runs, so handling only the latest state of the pointer
    // would lose the press.
    engine.pointer->Feed(Pointer::Change::Down, 0, kMiddle);
    engine.pointer->Feed(Pointer::Change::Up, 0, kMiddle);
    Advance(0.1);
    EXPECT_THAT(Heard(), ElementsAre("tool press", "tool release"));

    Press(kMiddle);
    engine.SetFocused(false);
    Advance(0.1);
    EXPECT_THAT(Heard(), ElementsAre("tool press", "tool release"));
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Pointing, ARestingFingerDoesNotBlockAnotherButAHoldingOneDoes) {
    AddTool("tool", 0);
    AddButton(canvas, {0, 400});
    Press({5, 5}, 1);
    Press(kMiddle, 2);
    EXPECT_EQ(Input::PointerPosition(), kMiddle);
    // Finger 1 hit nothing and does not count, but finger 2 holds the tool, so the button under
    // this tap must not click. The tool hears a drag for each of the tap's two frames.
    Tap(kMiddle + Vec2(0, 400));
    EXPECT_THAT(Heard(), ElementsAre("tool press", "tool drag", "tool drag"));
    EXPECT_EQ(Input::TouchCount(), 3);
}

TEST_F(Pointing, AButtonShieldsTheWorldAndClicksOnlyWhenUsableAndLetGoInside) {
    AddTool("tool", 0);
    Button& button = AddButton(canvas);
    Tap(kMiddle);
    EXPECT_THAT(Heard(), ElementsAre("click"));
    // The button ends 100 from its middle, so letting go at 300 is outside and no click comes.
    Drag({300, 0});
    button.interactable = false;
    // An unusable button still keeps the tap from the tool behind it; the empty list proves both
    // this and the drag above.
    Tap(kMiddle);
    EXPECT_THAT(Heard(), IsEmpty());

    canvas.Add<CanvasGroup>().catchesTouches = false;
    Tap(kMiddle);
    EXPECT_THAT(Heard(), ElementsAre("tool press", "tool release"));
}

TEST_F(Pointing, ADragScrollsTheViewOfItsAxisAndClicksNothing) {
    auto& list = AddScroller<ScrollView>(canvas, {600, 2000});
    // The pages lie inside the list and the button inside the pages, all under the middle of the
    // screen, so one press could be meant for any of the three.
    auto& pages = AddScroller<PagedView>(*list.content, {1800, 600});
    pages.pageCount = 3;
    pages.gameObject().SetPosition(kMiddle);
    AddButton(*pages.content).gameObject().SetPosition(kMiddle);

    Tap(kMiddle);
    EXPECT_THAT(Heard(), ElementsAre("click"));
    // A drag of 90 on a page 600 wide is enough to turn it, and the offset then settles on exactly
    // 600. The list, which scrolls the other way, stays at 0.
    Drag({-90, 0});
    Advance(2);
    EXPECT_EQ(std::tuple(pages.Page(), pages.Offset(), list.Offset()), std::tuple(1, 600, 0));
    Drag({0, 40});
    Advance(2);
    // More than the 40 the finger went, so the list has to move on after the release.
    EXPECT_GT(list.Offset(), 60);
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace

namespace {

/// Things in the world and on canvases of every kind, turned, overlapping, clipped, shielding and letting touches
/// through: one look at all of them for a box of the screen tells each point of it what a press alone would find.
TEST_F(Pointing, OneLookAtABoxFindsWhatEachPressInItWouldFind) {
    AddTool("low", 1).SetLocalScale(Vec3(3, 1, 1)).SetLocalAngle(20);
    AddTool("high", 2).SetLocalPosition({1, 0.5f, 0}).SetLocalAngle(-35);
    AddTool("far", 0).SetLocalPosition({-2, -1, 0}).SetLocalScale(Vec3(0.5f, 2, 1));
    AddButton(canvas, {-150, 120}).reach = 30;
    AddButton(canvas, {180, -60}).gameObject().SetLocalAngle(30);
    // A clipping panel whose button reaches out of it, and a group that lets touches through to what lies under it.
    GameObject& clip = canvas.AddChild("clip", {0, -200}).SetRectSize({160, 160});
    clip.Add<RectMask>();
    clip.SetLocalAngle(15);
    // The panel ends 80 from its middle while the button spans -10 to 190, so the part past 80 is
    // cut off.
    AddButton(clip, {90, 0});
    GameObject& through = canvas.AddChild("through", {60, 200}).SetRectSize({300, 200});
    through.Add<CanvasGroup>().catchesTouches = false;
    AddButton(through);
    GameObject& shield = canvas.AddChild("shield", {-250, -250}).SetRectSize({120, 300});
    shield.Add<Image>().catchesTouches = true;
    GameObject& world = CreateObject("world canvas", {0, -2});
    world.Add<Canvas>(Canvas::Mode::World, 5);
    // Brings the button's 200 by 100 down to 2 by 1 in the world.
    world.SetLocalScale(0.01f);
    AddButton(world, {0, 0}).gameObject().SetLocalAngle(-10);
    Frame();

    const Rect box = Rect::Around(kMiddle, {700, 700});
    // Made once for the whole box. No frame runs during the loops, so both ways of looking see the
    // same scene.
    const PressTargets targets(box);
    std::set<GameObject*> found;
    int differ = 0;
    for (float y = box.min.y; y <= box.max.y; y += 3.5f) {
        for (float x = box.min.x; x <= box.max.x; x += 3.5f) {
            const Handle<GameObject> alone = Pointer::TargetAt({x, y});
            differ += targets.At({x, y}) != alone;
            // Points without a target add a null pointer, which counts as one of the nine below.
            found.insert(alone.get());
        }
    }
    EXPECT_EQ(differ, 0);
    // Each of them is found somewhere, and nothing at some points.
    EXPECT_GE(found.size(), 9u);
}

}  // namespace
