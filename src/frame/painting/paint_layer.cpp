/*
 * Turns a picture into a list of texel offsets, and stamps those offsets onto a transparent clone
 * of a sprite's texture. A stamp holds no colours, so the ink decides the colour of each texel at
 * the moment of spraying. A spray turns its world point into a texel, walks the offsets around it,
 * and applies the texture once after the loop.
 */
#include "frame/painting/paint_layer.h"

#include <utility>

namespace {

std::vector<Color> Columns(const Texture& picture) {
    std::vector<Color> columns;
    // Going through x on the outside gives the order `x * height + y`, which the second
    // constructor reads.
    for (int x = 0; x < picture.Width(); ++x) {
        for (int y = 0; y < picture.Height(); ++y) columns.push_back(picture.GetPixel(x, y));
    }
    return columns;
}

}  // namespace

PaintStamp::PaintStamp(const Texture& picture, float minAlpha)
    : PaintStamp(picture.Width(), picture.Height(), Columns(picture), minAlpha) {}

PaintStamp::PaintStamp(int width, int height, std::span<const Color> columns, float minAlpha) {
    if (std::cmp_less(columns.size(), width * height)) throw ContentError("the stamp has too few texels for its size");
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // Integer halves put the middle: a width of 5 gives offsets from -2 to 2, a width of 4
            // gives -2 to 1.
            if (columns[x * height + y].a >= minAlpha) dots_.push_back({x - width / 2, y - height / 2});
        }
    }
}

PaintLayer::PaintLayer(SpriteRenderer& renderer) : renderer_(renderer), original_(renderer.sprite) {
    if (!original_) throw ContentError("there is no sprite to paint");
    painted_ = original_.GetTexture()->Clone();
    for (Texel& texel : painted_->Texels()) texel.a = 0;
    painted_->Apply();
    renderer.sprite = original_.WithTexture(painted_);
}

Vec2 PaintLayer::TexelAt(Vec3 world) const {
    const Vec2 flip(renderer_->flipX ? -1 : 1, renderer_->flipY ? -1 : 1);
    const Vec2 local = renderer_->gameObject().InverseTransformPoint(world).xy() * flip;
    const Vec2 texelsPerUnit(painted_->Width() / original_.Size().x, painted_->Height() / original_.Size().y);
    // With a sprite 2 units wide, 200 texels across and bounds from -1, a local x of 0.5 gives 1.5
    // * 100 = texel 150.
    return (local - original_.Bounds().min) * texelsPerUnit;
}

void PaintLayer::Spray(const PaintStamp& stamp, Vec3 world, const Ink& ink) {
    const Vec2 middle = TexelAt(world);
    const int middleX = static_cast<int>(std::ceil(middle.x)), middleY = static_cast<int>(std::ceil(middle.y));
    for (const PaintStamp::Dot dot : stamp.Dots()) {
        const int x = middleX + dot.x, y = middleY + dot.y;
        if (x <= 0 || y <= 0 || !painted_->Contains(x, y)) continue;
        if (const std::optional<Color> color = ink(x, y)) painted_->SetPixel(x, y, *color);
    }
    painted_->Apply();
}

void PaintLayer::Spray(const PaintStamp& stamp, Vec3 world, Color color) {
    Spray(stamp, world, [color](int, int) { return color; });
}
