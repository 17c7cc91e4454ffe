#include "earcare/pagecurl/waxing_animation.h"
#include "support/engine_test.h"

namespace {

using TrelvicNew::WaxingAnimation;

/// A book 400 wide and 200 high, in the world, with three papers on its right.
struct PageCurl : EngineTest {
    PageCurl() {
        CreateObject("camera").Add<Camera>();
        GameObject& canvas = CreateObject("canvas");
        canvas.Add<Canvas>(Canvas::Mode::World);
        book.SetParent(canvas).SetRectSize({400, 200});
        curl.bookPanel = book;
        curl.rightPageTransform = book.AddChild("right page", {0, -100});
        curl.clippingPlane = book.AddChild("fold").SetActive(false);
        for (int i = 0; i < 3; ++i) curl.papers.push_back({Page("front"), Page("back")});
        curl.onPageFlipped.Add([this] { events.push_back("released"); });
        curl.onFlip.Add([this] { events.push_back("turned"); });
        Frame();
    }

    GameObject& Page(std::string name) {
        GameObject& page = book.AddChild(std::move(name)).SetRectSize({200, 200}).SetRectPivot({0, 0});
        page.Add<CanvasGroup>();
        page.Add<Image>(Sprite(Texture::Create(4, 4, Color::White())));
        return page;
    }
    static float Opacity(const GameObject& page) { return page.Get<CanvasGroup>()->alpha; }
    Vec2 InBook(const GameObject& object) const { return book.InverseTransformPoint(object.Position()).xy(); }

    GameObject& book = CreateObject("book");
    WaxingAnimation& curl = book.Add<WaxingAnimation>();
    std::vector<std::string> events;
};

TEST_F(PageCurl, TheFoldIsTheBisectorOfTheCornerAndTheFingerAndNeverCrossesTheSpine) {
    struct Case {
        Vec3 finger;
        Vec2 corner, foldFoot;
        float foldAngle, backAngle;
    };
    const Case cases[] = {
        // Within reach: the corner is at the finger, and the fold bisects it from its place at rest.
        {{100, 0}, {100, 0}, {100, -100}, -45, -45},
        // Too far: the corner stays on its circle about the foot of the spine, and the fold stops at the spine.
        {{-300, 50}, {-178.885f, -10.557f}, {0, -100}, -13.283f, -13.282f},
        // Far below the book: the corner is also kept within reach of the top of the spine.
        {{120, -380}, {56.870f, -177.066f}, {107.687f, -100}, 28.300f, 28.300f},
    };
    curl.DragRightPageToPoint(cases[0].finger);
    const GameObject& fold = *curl.clippingPlane;
    const GameObject& back = *curl.papers[0].back;
    EXPECT_TRUE(fold.IsActive());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "finger at " << c.finger.x << ", " << c.finger.y);
        curl.UpdateBookRTLToPoint(c.finger);
        EXPECT_NEAR(InBook(fold).x, c.foldFoot.x, 0.01f);
        EXPECT_NEAR(InBook(fold).y, c.foldFoot.y, 0.01f);
        EXPECT_NEAR(fold.LocalEuler().z, c.foldAngle, 0.01f);
        EXPECT_EQ(back.Parent().get(), &fold);
        EXPECT_NEAR(InBook(back).x, c.corner.x, 0.01f);
        EXPECT_NEAR(InBook(back).y, c.corner.y, 0.01f);
        EXPECT_NEAR(back.LocalEuler().z, c.backAngle, 0.01f);
    }
}

// The fold's turn is read from the way the fold runs down to the bottom edge, with one formula to the left of straight
// down and another from there round: a finger drawn across the bottom edge, on either side of where the two meet,
// turns the fold through upright by a few degrees and never swings it half round.
TEST_F(PageCurl, TheFoldTurnsThroughUprightAsTheFingerCrossesTheBottomEdge) {
    struct Case {
        Vec3 finger;
        float foldFootX, foldAngle;
    };
    const Case cases[] = {
        {{0, -83}, 99.278f, -4.858f}, {{0, -90}, 99.750f, -2.862f},     {{0, -110}, 99.750f, 2.862f},
        {{0, -117}, 99.278f, 4.858f}, {{150, -60}, 159.000f, -38.660f}, {{150, -140}, 159.103f, 38.503f},
    };
    curl.DragRightPageToPoint(cases[0].finger);
    const GameObject& fold = *curl.clippingPlane;
    const GameObject& back = *curl.papers[0].back;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "finger at " << c.finger.x << ", " << c.finger.y);
        curl.UpdateBookRTLToPoint(c.finger);
        EXPECT_NEAR(InBook(fold).x, c.foldFootX, 0.01f);
        EXPECT_NEAR(fold.LocalEuler().z, c.foldAngle, 0.01f);
        EXPECT_NEAR(back.LocalEuler().z, c.foldAngle, 0.01f) << "the back lies along the fold";
    }
}

TEST_F(PageCurl, APaperLetGoAnywhereTurnsRightOverAndTwoAtMostCanTurn) {
    for (int turned = 1; turned <= 2; ++turned) {
        SCOPED_TRACE(turned);
        curl.DragRightPageToPoint({190, -95});
        curl.ReleasePage();
        EXPECT_TRUE(curl.tweening);
        Advance(0.35);
        EXPECT_FALSE(curl.tweening);
        EXPECT_FALSE(curl.clippingPlane->IsActive());
        EXPECT_EQ(curl.CurrentPaper(), turned);
        // It has gone all the way over: its corner lies by the far corner of the book.
        const Vec2 corner = InBook(*curl.papers[turned - 1].back);
        EXPECT_NEAR(corner.x, -196, 0.5f);
        EXPECT_NEAR(corner.y, -98, 0.5f);
        // The turned paper shows its back, and the next one its front.
        EXPECT_EQ(Opacity(*curl.papers[turned - 1].back), 1);
        EXPECT_EQ(Opacity(*curl.papers[turned - 1].front), 0);
        EXPECT_EQ(Opacity(*curl.papers[turned].front), 1);
    }
    EXPECT_THAT(events, testing::ElementsAre("released", "turned", "released", "turned"));

    curl.DragRightPageToPoint({100, 0});
    curl.ReleasePage();
    EXPECT_FALSE(curl.tweening);
    EXPECT_EQ(curl.CurrentPaper(), 2);
    EXPECT_EQ(events.size(), 4u);
}

}  // namespace
