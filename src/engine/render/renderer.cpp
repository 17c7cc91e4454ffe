/*
 * Draws a sprite as one quad, mirroring both its rectangle and its texture part.
 */
#include "engine/render/renderer.h"

#include "engine/render/painter.h"

namespace {
Vec2 Flips(const SpriteRenderer& renderer) { return {renderer.flipX ? -1 : 1, renderer.flipY ? -1 : 1}; }
}  // namespace

Rect SpriteRenderer::LocalBounds() const {
    // Mirrored about the pivot: x from -1 to 3 becomes -3 to 1.
    return Rect::Around(sprite.Bounds().Centre() * Flips(*this), sprite.Size());
}

void SpriteRenderer::Paint(Painter& painter) const {
    if (!sprite) return;
    painter.Quad(sprite.GetTexture(), gameObject().ToWorld(), LocalBounds(), color,
                 Rect::Around({0.5, 0.5}, Flips(*this)));
}
