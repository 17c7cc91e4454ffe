#pragma once

#include "engine/render/graphics.h"

/// Turns renderers' rectangles into a draw list.
class Painter {
public:
    /// The points p with Dot(normal, p) >= distance.
    struct HalfPlane {
        Vec2 normal;
        float distance;
    };
    struct State {
        /// From the world to the picture's pixels.
        Affine view;
        Color tint;
        std::vector<HalfPlane> clip;
        DrawList::Pass pass = DrawList::Pass::Plain;
        int mask = 0;
    };
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    Painter(DrawList& list, Graphics* graphics) : list_(list), graphics_(graphics) {}

    State state;

    /// Draws the part `uv` of a texture on `rect`, which `toWorld` places.
    void Quad(const TexturePtr& texture, const Affine& toWorld, const Rect& rect, Color color, const Rect& uv = kWhole);
    /// Narrows `state.clip` to a rectangle.
    void Clip(const Affine& toWorld, const Rect& rect);
    /// The texels that a text should have for each unit of an object's space. It changes in large steps, so that a
    /// growing panel does not have its texts made again on every frame.
    float TextDensity(const Affine& toWorld) const;
    TexturePtr RenderText(const TextRequest& request) { return graphics_ ? graphics_->RenderText(request) : nullptr; }

private:
    /// Cells of one kind, from line to line of a picture's grid.
    struct Piece {
        int left, right, bottom, top;
        bool solid;
    };

    void Cut(const Coverage& coverage, const TexturePtr& texture, int level, const Affine& toPixels, const Rect& rect,
             const Rect& uv, Texel ink, bool opaque);
    void ClipPolygon(const HalfPlane& plane);
    void AppendPolygon(const TexturePtr& texture, int level, bool solid);

    DrawList& list_;
    Graphics* graphics_;
    std::vector<DrawList::Vertex> polygon_, clipped_;
    std::vector<Piece> pieces_;
};
