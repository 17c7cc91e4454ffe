#include "support/engine_test.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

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
        return engine.Screenshot()->GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Camera& camera = CreateObject("camera").Add<Camera>();
};

TEST_F(Drawing, OrderThenDepthDecidesAndGroupsSortAsOne) {
    Add(kRed, 1).gameObject().SetPosition({0, 0, -1});
    Add(kGreen, 1);
    GameObject& grouped = Add(kBlue, 9).gameObject();
    EXPECT_EQ(SeenAt({}), kBlue);
    grouped.Add<SortingGroup>(0);
    EXPECT_EQ(SeenAt({}), kRed);
}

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
    EXPECT_EQ(SeenAt({0.4, -4}), kGreen);
    EXPECT_EQ(SeenAt({0.42, -4.42}), Color::Black());
    stroke.AddPoint({0, -3});
    EXPECT_EQ(SeenAt({0.4, -3.2}), kGreen);
    stroke.AddPoint({0, 4});
    EXPECT_EQ(SeenAt({0.45, 3}), kGreen);
    EXPECT_EQ(SeenAt({0.55, 3}), Color::Black());

    CreateObject("next line").Add<Stroke>(1).AddPoint({1, 0});
    stroke.gameObject().SetActive(false);
    EXPECT_EQ(SeenAt({0, 3}), Color::Black());
    EXPECT_EQ(SeenAt({1, 0}), kGreen);
}

TEST_F(Drawing, ACaptureKeepsTransparencyAndLeavesOutOverlaysAndCulledLayers) {
    Add(kRed, 0, MaskInteraction::None, 2).color.a = 0.5f;
    Add(kGreen, 0, MaskInteraction::None, 2).gameObject().SetPosition({0, 4});
    Add(kBlue, 1).gameObject().layer = 3;
    camera.cullingMask = ~(1u << 3);
    GameObject& canvas = CreateObject("canvas");
    canvas.Add<Canvas>();
    canvas.Add<Image>();

    const TexturePtr photo = Texture::Decode(camera.Capture(100, 100)->EncodePng());
    EXPECT_EQ(Texel::From(photo->GetPixel(50, 50)), (Texel{255, 0, 0, 128}));
    EXPECT_EQ(photo->GetPixel(50, 90), kGreen);
    EXPECT_EQ(photo->GetPixel(50, 10), Color::Clear());
    EXPECT_EQ(SeenAt({}), Color::White());
}

TEST_F(Drawing, WrittenTexelsShowOnceApplied) {
    const TexturePtr texture = Add(kRed, 0, MaskInteraction::None, 4).sprite.GetTexture();
    EXPECT_EQ(SeenAt({-1.8, -1.8}), kRed);
    texture->SetPixel(0, 0, kBlue);
    texture->SetPixel(-1, 99, kBlue);
    texture->Apply();
    EXPECT_EQ(SeenAt({-1.8, -1.8}), kBlue);
    EXPECT_EQ(SeenAt({-1.8, 1.8}), kRed);
}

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
            strays += seen != Color::Black() && !Rect::Around(Screen::kSize / 2, {210, 130}).Contains({x, y});
        }
    }
    EXPECT_GT(fill, 300);
    EXPECT_GT(outline, 300);
    EXPECT_EQ(strays, 0);
}

}  // namespace
