/*
 * Draws small scenes off screen and checks the pixels that come out: sorting, masks, strokes,
 * captures, texture writes, clipped images and text. The Drawing fixture gives the tests a camera
 * over a black background, so black means that nothing was drawn there. Add puts a coloured square
 * into the scene, and SeenAt renders a new frame and reads one pixel at a world position. Further
 * tests look at the list of sightings, at Coverage, which sorts a texture into clear, solid and
 * mixed cells, and at the threads left when the program ends. One world unit is 128 screen pixels.
 */
#include "support/engine_test.h"

#include "engine/render/scene_painter.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// The second argument of Sprite is texels per world unit, so four texels span the side asked for:
// a side of 20 gives 0.2 texels a unit, and 4 / 0.2 is 20.
Sprite Square(float side, Color color = {}) { return Sprite(Texture::Create(4, 4, color), 4 / side); }

struct Drawing : EngineTest {
    Drawing() : EngineTest({.graphics = TestGraphics()}) { camera.background = Color::Black(); }

    SpriteRenderer& Add(Color color, int order, MaskInteraction masking = MaskInteraction::None, float side = 20) {
        auto& renderer = CreateObject("square").Add<SpriteRenderer>(Square(side, color), order);
        renderer.maskInteraction = masking;
        return renderer;
    }
    Color SeenAt(Vec2 world) {
        const Vec2 pixel = camera.WorldToScreen(world);
        // A new screenshot for each call, so changes made between two calls are seen without
        // running a frame by hand.
        return engine.Screenshot()->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Camera& camera = CreateObject("camera").Add<Camera>();
};

// Red and green share order 1, and red wins by lying nearer, at depth -1, although it was added
// first. Blue is on top with order 9 until its group makes it count as 0 among the others; the 9
// then matters only inside the group.
TEST_F(Drawing, OrderThenDepthDecidesAndGroupsSortAsOne) {
    Add(kRed, 1).gameObject().SetPosition({0, 0, -1});
    Add(kGreen, 1);
    GameObject& grouped = Add(kBlue, 9).gameObject();
    EXPECT_EQ(SeenAt({}), kBlue);
    grouped.Add<SortingGroup>(0);
    EXPECT_EQ(SeenAt({}), kRed);
}

// The hole covers orders 0 to 2 and so cuts only red, and the window covers 3 to 5 and so shows
// only green. At -1 red is cut away and green has no mask of its own range, which leaves black.
TEST_F(Drawing, MasksActOnlyOnTheirOwnRangeOfOrders) {
    Add(kRed, 1, MaskInteraction::VisibleOutsideMask);
    Add(kGreen, 5, MaskInteraction::VisibleInsideMask);
    CreateObject("hole", {-1, 0}).Add<SpriteMask>(Square(1), OrderRange{0, 2});
    CreateObject("window", {1, 0}).Add<SpriteMask>(Square(1), OrderRange{3, 5});
    EXPECT_EQ(SeenAt({-1, 0}), Color::Black());
    EXPECT_EQ(SeenAt({0, 0}), kRed);
    EXPECT_EQ(SeenAt({1, 0}), kGreen);
}

TEST_F(Drawing, AStrokeUncoversARoundEndedLineAsItGrowsAndUntilItGoes) {
    Add(kGreen, 0, MaskInteraction::VisibleInsideMask);
    auto& stroke = CreateObject("line").Add<Stroke>(1);
    stroke.AddPoint({0, -4});
    // A width of 1 gives a radius of 0.5 about the single point. The next probe is 0.42 away on
    // both axes, about 0.59 in all: outside a round end, but inside a square one.
    EXPECT_EQ(SeenAt({0.4, -4}), kGreen);
    EXPECT_EQ(SeenAt({0.42, -4.42}), Color::Black());
    stroke.AddPoint({0, -3});
    EXPECT_EQ(SeenAt({0.4, -3.2}), kGreen);
    stroke.AddPoint({0, 4});
    // The probes at 0.45 and 0.55 stand on either side of the line's edge at 0.5, far from both
    // ends.
    EXPECT_EQ(SeenAt({0.45, 3}), kGreen);
    EXPECT_EQ(SeenAt({0.55, 3}), Color::Black());

    // The second stroke shares the same masked square, so hiding the first must take away its own
    // line and leave this one.
    CreateObject("next line").Add<Stroke>(1).AddPoint({1, 0});
    stroke.gameObject().SetActive(false);
    EXPECT_EQ(SeenAt({0, 3}), Color::Black());
    EXPECT_EQ(SeenAt({1, 0}), kGreen);
}

TEST_F(Drawing, ACaptureKeepsTransparencyAndLeavesOutOverlaysAndCulledLayers) {
    Add(kRed, 0, MaskInteraction::None, 2).color.a = 0.5f;
    Add(kGreen, 0, MaskInteraction::None, 2).gameObject().SetPosition({0, 4});
    // Blue would cover the whole view if the culling mask, which lacks bit 3, did not drop its
    // layer.
    Add(kBlue, 1).gameObject().layer = 3;
    camera.cullingMask = ~(1u << 3);
    GameObject& canvas = CreateObject("canvas");
    canvas.Add<Canvas>();
    canvas.Add<Image>();

    const TexturePtr photo = Texture::Decode(camera.Capture(100, 100)->EncodePng());
    // Half of 255 rounds to 128 for the alpha, while red stays at 255: colours are stored without
    // being multiplied by their alpha, and the PNG must keep them so.
    EXPECT_EQ(Texel::From(photo->GetPixel(50, 50)), (Texel{255, 0, 0, 128}));
    EXPECT_EQ(photo->GetPixel(50, 90), kGreen);
    // Below both squares the capture is clear and not black, so the camera's background is left
    // out of it too.
    EXPECT_EQ(photo->GetPixel(50, 10), Color::Clear());
    // The same spot on the screen shows the canvas image, which proves that the overlay was there
    // to be left out.
    EXPECT_EQ(SeenAt({}), Color::White());
}

TEST_F(Drawing, WrittenTexelsShowOnceApplied) {
    const TexturePtr texture = Add(kRed, 0, MaskInteraction::None, 4).sprite.GetTexture();
    // The square is 4 units wide with 4 texels, so texel (0, 0) covers -2 to -1 on both axes and
    // holds this point.
    EXPECT_EQ(SeenAt({-1.8, -1.8}), kRed);
    texture->SetPixel(0, 0, kBlue);
    // Outside the texture, and to be ignored. If it were clamped to the nearest texel, (0, 3)
    // would turn blue, and the last probe at (-1.8, 1.8) would see it.
    texture->SetPixel(-1, 99, kBlue);
    texture->Apply();
    EXPECT_EQ(SeenAt({-1.8, -1.8}), kBlue);
    EXPECT_EQ(SeenAt({-1.8, 1.8}), kRed);
}

// The clip is a square of 256 pixels, or 2 units, turned into a diamond that reaches 1.41 units
// along the axes. So (-1.3, 0) is inside, though an unturned clip would lose it, and (-0.9, 0.9)
// is outside, though an unturned clip would keep it. The fill of a half removes (0.2, 0), right of
// the middle.
TEST_F(Drawing, ATurnedClipAndAFillCutAnImage) {
    GameObject& canvas = CreateObject("canvas");
    canvas.Add<Canvas>();
    GameObject& clip = canvas.AddChild("clip").SetRectSize({256, 256}).SetLocalAngle(45);
    clip.Add<RectMask>();
    auto& image = clip.AddChild("image").SetRectSize({900, 900}).SetLocalAngle(-45).Add<Image>(Sprite(), kBlue);
    image.fillAmount = 0.5f;
    EXPECT_EQ(SeenAt({-1.3, 0}), kBlue);
    EXPECT_EQ(SeenAt({-0.9, 0.9}), Color::Black());
    EXPECT_EQ(SeenAt({0.2, 0}), Color::Black());
}

TEST_F(Drawing, OutlinedTextStaysInsideItsRectangle) {
    GameObject& canvas = CreateObject("canvas");
    canvas.Add<Canvas>();
    // At size 90 this text cannot fit into 200 by 120 pixels, so it has to be shrunk or wrapped to
    // pass.
    auto& text = canvas.AddChild("label").SetRectSize({200, 120}).Add<Text>("Watch an ad to unlock it", 90, kGreen);
    text.outlineWidth = 3;
    text.outlineColor = kRed;

    const TexturePtr shot = engine.Screenshot();
    int fill = 0, outline = 0, strays = 0;
    for (int y = 0; y < shot->Height(); ++y) {
        for (int x = 0; x < shot->Width(); ++x) {
            const Color seen = shot->GetPixel(x, y);
            fill += seen == kGreen;
            outline += seen == kRed;
            // The rectangle allowed is 5 pixels larger on each side than the label, which leaves
            // room for the outline of 3. Anything not black counts as a stray, blended edge pixels
            // included.
            strays += seen != Color::Black() && !Rect::Around(Screen::kSize / 2, {210, 130}).Contains({x, y});
        }
    }
    EXPECT_GT(fill, 300);
    EXPECT_GT(outline, 300);
    EXPECT_EQ(strays, 0);
}

TEST_F(Drawing, ASightingIsWhatReachesTheScreenBottomUpCutByItsEdgeClipsAndMasks) {
    SpriteRenderer& top = Add(kRed, 2, MaskInteraction::None, 2);
    SpriteRenderer& bottom = Add(kGreen, 1, MaskInteraction::None, 2);
    // This square lies far off the screen and the next is fully transparent. Neither reaches the
    // screen, so both must be missing from the order below.
    Add(kBlue, 3, MaskInteraction::None, 2).gameObject().SetPosition({1000, 0});
    Add(kBlue, 3, MaskInteraction::None, 2).color.a = 0;
    SpriteRenderer& masked = Add(kBlue, 4, MaskInteraction::VisibleInsideMask, 2);
    // The square spans 0.25 to 2.25 and the window 0.5 to 1.5, so what is seen is the window
    // alone: one unit wide and centred on it.
    masked.gameObject().SetPosition({1.25f, 0});
    CreateObject("window", {1, 0}).Add<SpriteMask>(Square(1), OrderRange{4, 4});
    SpriteRenderer& edge = Add(kGreen, 5, MaskInteraction::None, 2);
    // Half the screen's width in pixels divided by the pixels in a unit: this puts the square's
    // centre on the left edge of the screen.
    edge.gameObject().SetPosition({-Screen::kWidth / 2 / (camera.WorldToScreen({1, 0}).x - Screen::kWidth / 2), 0});
    edge.gameObject().SetLocalAngle(30);
    GameObject& canvas = CreateObject("canvas");
    canvas.Add<Canvas>();
    canvas.Add<CanvasGroup>().alpha = 0.5f;
    GameObject& clip = canvas.AddChild("clip").SetRectSize({256, 256});
    clip.Add<RectMask>();
    auto& image = clip.AddChild("image").SetRectSize({900, 900}).Add<Image>(Sprite(), kBlue);

    const std::vector<Sighting> seen = engine.painter->SightScreen(Screen::kSize);
    std::vector<const Renderer*> order;
    for (const Sighting& sighting : seen) order.push_back(sighting.renderer);
    EXPECT_EQ(order, (std::vector<const Renderer*>{&bottom, &top, &masked, &edge, &image}));
    const auto box = [&](const Renderer& renderer) {
        return std::ranges::find(seen, &renderer, &Sighting::renderer)->box;
    };
    const Vec2 middle = camera.WorldToScreen({}), window = camera.WorldToScreen({1, 0});
    const float unit = camera.WorldToScreen({1, 0}).x - middle.x;
    EXPECT_NEAR(box(top).min.x, middle.x - unit, 0.5f);
    EXPECT_NEAR(box(top).max.y, middle.y + unit, 0.5f);
    EXPECT_NEAR(box(masked).Size().x, unit, 0.5f);
    EXPECT_NEAR(box(masked).Size().y, unit, 0.5f);
    EXPECT_NEAR(box(masked).Centre().x, window.x, 0.5f);
    EXPECT_EQ(box(edge).min.x, 0);
    // The corners lie the square root of 2 from the centre, and after a turn of 30 degrees the
    // rightmost one stands 15 degrees off the horizontal. That gives about 1.37 units, measured
    // from the screen's edge at 0.
    EXPECT_NEAR(box(edge).max.x, unit * std::sqrt(2.0f) * std::cos(15 * 3.14159265f / 180), 0.5f);
    EXPECT_NEAR(box(image).Size().x, 256, 0.5f);
    // The group's alpha of 0.5 has to arrive in the colour of the image below it.
    EXPECT_NEAR(seen.back().ink.a, 0.5f, 1e-4f);
    EXPECT_NEAR(seen[3].toPixels.x.y / seen[3].toPixels.x.x, std::tan(30 * 3.14159265f / 180), 1e-3f);
}

/// Cells of clear, opaque and see-through texels in turn, in a pattern that filtering blurs, so that a cell drawn
/// wrongly, a crack between two or a lost one shows.
TexturePtr Patchwork(int width, int height) {
    const TexturePtr texture = Texture::Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Cells side by side or one above the other differ in kind: the first row runs 0, 1, 2
            // and the next 2, 0, 1.
            const int kind = (x / Coverage::kSide + 2 * (y / Coverage::kSide)) % 3;
            const float alpha = kind == 0 ? 0 : kind == 1 ? 1 : 0.3f + 0.1f * static_cast<float>((x * 7 + y) % 5);
            const Color shade(static_cast<float>(x) / static_cast<float>(width), static_cast<float>((x + y) % 2),
                              static_cast<float>(y) / static_cast<float>(height), alpha);
            texture->SetPixel(x, y, shade);
        }
    }
    return texture;
}

/// Pixels in which two pictures differ by more than rounding.
int Differences(const Texture& a, const Texture& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.Texels().size(); ++i) {
        const Texel p = a.Texels()[i], q = b.Texels()[i];
        // The channel that differs most decides, with up to 2 of 255 allowed. Both pictures must
        // have the same size, as one index serves for both.
        count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)}) > 2;
    }
    return count;
}

TEST(Coverage, ACellIsClearOrSolidOnlyWithAMarginAroundIt) {
    struct Case {
        Vec2 speck;
        std::vector<std::pair<int, int>> mixed;
    };
    // The cells are 32 texels wide. A speck at 40 is well inside column 1 and marks only that, but
    // at 34 it is so near the border that column 0 is mixed as well, since filtering there could
    // reach it. At (30, 30) it touches four cells, and at (95, 63) the picture ends, so there is
    // no neighbour to mark.
    const Case cases[] = {
        {{40, 10}, {{1, 0}}},
        {{34, 10}, {{0, 0}, {1, 0}}},
        {{30, 30}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {{95, 63}, {{2, 1}}},
    };
    for (const Case& c : cases) {
        for (const bool solid : {false, true}) {
            const TexturePtr texture = Texture::Create(96, 64, solid ? Color::White() : Color::Clear());
            texture->SetPixel(static_cast<int>(c.speck.x), static_cast<int>(c.speck.y), Color::White().WithAlpha(0.5f));
            const Coverage coverage(texture->Texels(), 96, 64);
            ASSERT_EQ(coverage.Columns(), 3);
            ASSERT_EQ(coverage.Rows(), 2);
            EXPECT_FALSE(coverage.IsSolid());
            for (int row = 0; row < 2; ++row) {
                for (int column = 0; column < 3; ++column) {
                    const bool mixed = std::ranges::count(c.mixed, std::pair(column, row)) > 0;
                    const auto expected = mixed   ? Coverage::Cell::Mixed
                                          : solid ? Coverage::Cell::Solid
                                                  : Coverage::Cell::Clear;
                    EXPECT_EQ(coverage.At(column, row), expected)
                        << c.speck.x << "," << c.speck.y << " " << column << "," << row;
                }
            }
        }
    }
    // Neither 40 nor 70 is a multiple of 32, so the cut-off cells at the edges must count as solid
    // too.
    EXPECT_TRUE(Coverage(Texture::Create(40, 70, Color::White())->Texels(), 40, 70).IsSolid());
}

TEST_F(Drawing, APictureCutIntoCellsLooksAsItDoesWhole) {
    // Not black, so that a missing cell or a wrongly blended one stands out from the dark texels.
    camera.background = Color(0.2f, 0.6f, 0.9f);
    const TexturePtr cut = Patchwork(480, 360);
    // A picture that has been written to is drawn whole.
    const TexturePtr whole = cut->Clone();
    whole->Apply();
    GameObject& canvas = CreateObject("canvas");
    canvas.Add<Canvas>();

    struct Case {
        const char* name;
        float scale;
        Vec2 at;
        bool flip = false;
        float alpha = 1, fill = 1;
        std::array<float, 4> border = {};
    };
    const Case cases[] = {
        {"as large", 1, {0.3f, 0.2f}},
        {"larger and flipped", 1.37f, {-0.11f, 0.4f}, true},
        {"halved once", 0.45f, {0.05f, -0.3f}},
        {"see-through", 1.1f, {0.01f, 0.02f}, false, 0.6f},
        {"partly filled", 0.9f, {0.2f, 0.03f}, false, 1, 0.63f},
        {"sliced", 1.2f, {0.07f, -0.2f}, false, 1, 1, {70, 45, 100, 60}},
    };
    for (const Case& c : cases) {
        // Filling and slicing belong to Image, so those two cases go through the canvas and the
        // others through a SpriteRenderer.
        const bool widget = c.fill < 1 || c.border[0] > 0;
        GameObject& object = widget ? canvas.AddChild(c.name) : CreateObject(c.name);
        const auto shows = [&](const TexturePtr& texture) {
            if (widget) {
                Sprite::Data data{.texture = texture, .size = {4, 3}, .pixelSize = {480, 360}, .pivot = {0.5, 0.5}};
                data.border = c.border;
                const auto image = object.Get<Image>();
                Image& shown = image ? *image : object.Add<Image>();
                shown.sprite = Sprite(data);
                shown.fill = Image::Fill::Upwards;
                shown.fillAmount = c.fill;
                object.SetRectSize(c.border[0] > 0 ? Vec2(650, 420) : Vec2(480, 360) * c.scale);
                // Widgets are placed in pixels, so world units are multiplied by 128. The offsets
                // mostly miss whole pixels, 0.2 becoming 25.6, which brings filtering into play.
                object.SetLocalPosition(c.at * 128);
            } else {
                const auto renderer = object.Get<SpriteRenderer>();
                SpriteRenderer& shown = renderer ? *renderer : object.Add<SpriteRenderer>();
                shown.sprite = Sprite(texture, 128);
                shown.flipX = c.flip;
                shown.color.a = c.alpha;
                object.SetPosition(c.at).SetLocalScale(c.scale);
            }
            // The first picture measures the texture.
            engine.Screenshot();
            return engine.Screenshot();
        };
        const TexturePtr inCells = shows(cut);
        // Without a coverage both pictures would be drawn whole, and finding them equal would show
        // nothing.
        ASSERT_TRUE(cut->GetCoverage());
        EXPECT_EQ(Differences(*inCells, *shows(whole)), 0) << c.name;
        // Hidden, or it would also be in the pictures of the next case.
        object.SetActive(false);
    }
}

/// The threads of this process, as the system counts them.
long Threads() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}

// The GL driver runs threads of its own; none may still run as the program ends, where the leak checker of a
// sanitized build stops the world to look at it.
TEST(Graphics, NoThreadOfTheDriverIsLeftRunningAsTheProgramEnds) {
    if (Threads() != 1) GTEST_SKIP() << "needs a process of its own, as ctest gives it";
    // Handlers at exit run latest first: this one, asked for before the graphics open, runs after they close.
    std::atexit([] {
        if (const long threads = Threads(); threads != 1) {
            std::fprintf(stderr, "%ld threads were still running as the program ended\n", threads);
            // The program is already exiting, where a second call of exit is undefined. _Exit sets
            // the failing status and ends at once.
            std::_Exit(1);
        }
    });
    TestGraphics();
    EXPECT_GT(Threads(), 1) << "the driver ran no thread, and this test shows nothing";
}

}  // namespace
