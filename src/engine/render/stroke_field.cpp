/*
 * Draws strokes into the alpha of one texture, as a ramp that passes half opacity at a stroke's
 * edge, and stamps only the points that are not in it yet. Update keeps the texture while CanGoOn
 * finds that new points fit and no stamped stroke is gone. Otherwise Restart clears the counts in
 * stamped_ and makes a new texture, and the loop in Update stamps the strokes from their first
 * point.
 */
#include "engine/render/stroke_field.h"

namespace {
constexpr float kTexelsAcrossStroke = 12;
constexpr float kLargestSide = 640;
/// Opacity runs from 0 to 1 over twice this many texels.
constexpr float kRamp = 2;
}  // namespace

void StrokeField::Update(const std::vector<const Stroke*>& strokes) {
    if (!CanGoOn(strokes)) Restart(strokes);
    for (const Stroke* stroke : strokes) {
        const auto& points = stroke->Points();
        // The counter is the entry in stamped_ itself, so the loop leaves the new count behind. A
        // stroke's first point is stamped against itself, which makes a dot.
        for (std::size_t& i = stamped_[stroke->Id()]; i < points.size(); ++i) {
            Stamp(points[i > 0 ? i - 1 : 0], points[i], stroke->Width() / 2);
        }
    }
}

bool StrokeField::CanGoOn(const std::vector<const Stroke*>& strokes) const {
    std::size_t known = 0;
    for (const Stroke* stroke : strokes) {
        const auto found = stamped_.find(stroke->Id());
        known += found != stamped_.end();
        const Rect room = area_.Grown(-stroke->Width() / 2 - kRamp * texelSize_);
        for (std::size_t i = found == stamped_.end() ? 0 : found->second; i < stroke->Points().size(); ++i) {
            if (!texture_ || !room.Contains(stroke->Points()[i])) return false;
        }
    }
    // Stamping only raises alpha, so a stroke that has gone can be taken out only by starting
    // again.
    return known == stamped_.size();
}

void StrokeField::Restart(const std::vector<const Stroke*>& strokes) {
    stamped_.clear();
    texture_ = nullptr;
    float narrowest = 0, widest = 0;
    for (const Stroke* stroke : strokes) {
        if (stroke->Points().empty()) continue;
        const float width = std::max(stroke->Width(), 1e-3f);
        if (widest == 0) area_ = {stroke->Points()[0], stroke->Points()[0]};
        narrowest = widest == 0 ? width : std::min(narrowest, width);
        widest = std::max(widest, width);
        for (Vec2 point : stroke->Points()) area_.Include(point);
    }
    if (widest == 0) return;

    // The margin leaves room to draw on for a while before the next restart.
    area_ = area_.Grown(widest * 2 + area_.Size().Length() / 4);
    const Vec2 size = area_.Size();
    // With a narrowest stroke of 0.6 and a longest side of 64, the stroke asks for 0.05 per texel
    // and the side for 0.1; the coarser one wins.
    texelSize_ = std::max(narrowest / kTexelsAcrossStroke, std::max(size.x, size.y) / kLargestSide);
    texture_ = Texture::Create(static_cast<int>(size.x / texelSize_) + 1, static_cast<int>(size.y / texelSize_) + 1);
    // The texture was rounded up to whole texels, so the area is stretched to match the scale that
    // Stamp uses.
    area_.max = area_.min + Vec2(texture_->Width(), texture_->Height()) * texelSize_;
}

void StrokeField::Stamp(Vec2 from, Vec2 to, float radius) {
    from = (from - area_.min) / texelSize_;
    to = (to - area_.min) / texelSize_;
    radius /= texelSize_;
    Rect box{from, from};
    box.Include(to);
    box = box.Grown(radius + kRamp);

    const Vec2 along = to - from;
    // A dot has no length; the floor keeps the division below from being 0 / 0.
    const float lengthSquared = std::max(Dot(along, along), 1e-6f);
    const int width = texture_->Width();
    const std::span<Texel> texels = texture_->Texels();
    for (int y = std::max(0, static_cast<int>(box.min.y)); y < texture_->Height() && y <= box.max.y; ++y) {
        for (int x = std::max(0, static_cast<int>(box.min.x)); x < width && x <= box.max.x; ++x) {
            const Vec2 offset = Vec2(x + 0.5f, y + 0.5f) - from;
            const float distance = (offset - along * Clamp01(Dot(offset, along) / lengthSquared)).Length();
            // At radius 6, a distance of 4 gives 255, 6 gives 127 and 8 gives 0.
            const auto depth = static_cast<std::uint8_t>(Clamp01(0.5f + (radius - distance) / (2 * kRamp)) * 255);
            texels[y * width + x].a = std::max(texels[y * width + x].a, depth);
        }
    }
    texture_->Apply();
}
