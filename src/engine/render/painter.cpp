#include "engine/render/painter.h"

#include <array>

#include "engine/render/camera.h"

namespace {

std::array<Vec2, 4> Corners(const Rect& r) { return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}; }

// Filtering reads four texels for a pixel, which is enough up to about two texels a pixel.
int HalvingLevel(const Texture& texture, Vec2 uvSpan, Vec2 pixels) {
    const float density =
        std::min(std::abs(uvSpan.x) * texture.Width() / pixels.x, std::abs(uvSpan.y) * texture.Height() / pixels.y);
    const int smallest = std::ilogb(std::min(texture.Width(), texture.Height()));
    return density < 1 ? 0 : std::min(std::ilogb(density), smallest);
}

}  // namespace

void Painter::Quad(const TexturePtr& texture, const Affine& toWorld, const Rect& rect, Color color, const Rect& uv) {
    color = color * state.tint;
    const Texel ink = Texel::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
    const Affine toPixels = state.view * toWorld;
    if (ink.a == 0 || !toPixels.Bounds(rect).Overlaps({{}, list_.size})) return;

    const auto corners = Corners(rect), uvs = Corners(uv);
    polygon_.clear();
    for (int i = 0; i < 4; ++i) polygon_.push_back({toPixels(corners[i]).xy(), uvs[i], ink});
    const Vec2 pixels((polygon_[1].position - polygon_[0].position).Length(),
                      (polygon_[3].position - polygon_[0].position).Length());
    if (!(pixels.x > 0 && pixels.y > 0)) return;

    for (const HalfPlane& plane : state.clip) ClipPolygon(plane);
    if (polygon_.size() >= 3) AppendPolygon(texture, texture ? HalvingLevel(*texture, uv.Size(), pixels) : 0);
}

void Painter::ClipPolygon(const HalfPlane& plane) {
    clipped_.clear();
    for (std::size_t i = 0; i < polygon_.size(); ++i) {
        const auto &a = polygon_[i], &b = polygon_[(i + 1) % polygon_.size()];
        const float depthA = Dot(plane.normal, a.position) - plane.distance;
        const float depthB = Dot(plane.normal, b.position) - plane.distance;
        if (depthA >= 0) clipped_.push_back(a);
        if ((depthA >= 0) == (depthB >= 0)) continue;
        const float t = depthA / (depthA - depthB);
        clipped_.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), a.color});
    }
    polygon_.swap(clipped_);
}

void Painter::AppendPolygon(const TexturePtr& texture, int level) {
    const int first = static_cast<int>(list_.vertices.size());
    for (std::size_t i = 2; i < polygon_.size(); ++i) {
        list_.vertices.insert(list_.vertices.end(), {polygon_[0], polygon_[i - 1], polygon_[i]});
    }
    const int count = static_cast<int>(list_.vertices.size()) - first;

    auto& batches = state.pass >= DrawList::Pass::MaskShape ? list_.maskBatches : list_.batches;
    DrawList::Batch* last = batches.empty() ? nullptr : &batches.back();
    if (last && last->texture == texture && last->level == level && last->pass == state.pass &&
        last->mask == state.mask && last->first + last->count == first) {
        last->count += count;
    } else {
        batches.push_back({texture, level, state.pass, state.mask, first, count});
    }
}

void Painter::Clip(const Affine& toWorld, const Rect& rect) {
    const Affine toPixels = state.view * toWorld;
    const auto corners = Corners(rect);
    const Vec2 centre = toPixels(rect.Centre()).xy();
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = toPixels(corners[i]).xy(), b = toPixels(corners[(i + 1) % 4]).xy();
        Vec2 normal(a.y - b.y, b.x - a.x);
        const float inwards = Dot(normal, centre - a);
        if (inwards < 0) normal = -normal;
        // A rectangle without area lets nothing through.
        state.clip.push_back(inwards == 0 ? HalfPlane{{}, 1} : HalfPlane{normal, Dot(normal, a)});
    }
}

float Painter::TextDensity(const Affine& toWorld) const {
    float density = std::ceil(list_.size.y / Screen::kHeight * 6) / 4;
    const float needed = std::min((state.view * toWorld).y.xy().Length(), 4096.0f);
    while (density < needed) density *= 2;
    return density;
}
