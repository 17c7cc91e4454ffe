#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/renderer.h"

/// The shape that one puff of a spray leaves: those texels of a picture whose alpha is at least `minAlpha`.
class PaintStamp {
public:
    /// In texels from the stamp's middle.
    struct Dot {
        int x, y;
    };

    PaintStamp() = default;
    PaintStamp(const Texture& picture, float minAlpha);
    /// From colours listed column by column: texel (x, y) is `columns[x * height + y]`.
    PaintStamp(int width, int height, std::span<const Color> columns, float minAlpha);

    const std::vector<Dot>& Dots() const { return dots_; }

private:
    std::vector<Dot> dots_;
};

/// A see-through copy of a renderer's sprite, which takes paint texel by texel. Paint lands anywhere in the sprite's
/// rectangle; a sprite mask keeps it within the design.
class PaintLayer {
public:
    /// The colour for a texel of the layer, or nothing to leave it as it is.
    using Ink = std::function<std::optional<Color>(int x, int y)>;

    PaintLayer() = default;
    /// Gives `renderer` the blank copy in place of its sprite, at the same size and pivot.
    explicit PaintLayer(SpriteRenderer& renderer);

    const Sprite& Original() const { return original_; }
    const TexturePtr& Painted() const { return painted_; }

    /// Where a point of the world lies on the layer, in texels from its bottom left, however the object is placed,
    /// sized, turned or flipped.
    Vec2 TexelAt(Vec3 world) const;
    /// Stamps with the stamp's middle at a point of the world, and shows the result. Coordinates are rounded up; those
    /// at or below 0 and those beyond the texture are skipped.
    void Spray(const PaintStamp& stamp, Vec3 world, const Ink& ink);
    void Spray(const PaintStamp& stamp, Vec3 world, Color color);

private:
    Handle<SpriteRenderer> renderer_;
    Sprite original_;
    TexturePtr painted_;
};
