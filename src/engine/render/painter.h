#pragma once

#include "engine/render/graphics.h"

class Renderer;

/// What one renderer put on a picture, for whoever watches what is drawn rather than how.
struct Sighting {
    const Renderer* renderer = nullptr;
    /// The first rectangle it drew, and what takes that rectangle to the picture's pixels.
    Rect rect;
    Affine toPixels;
    /// The part of the picture that all its rectangles cover, cut by the picture's edges, by the clips, and by the
    /// masks that it shows inside of.
    Rect box;
    /// Its colour times the tint, as drawn.
    Color ink;
    DrawList::Pass pass = DrawList::Pass::Plain;
};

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
        /// The renderer whose rectangles these are, if it is to be sighted.
        const Renderer* source = nullptr;
    };
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    Painter(DrawList& list, Graphics* graphics) : list_(list), graphics_(graphics) {}

    State state;
    /// Where each renderer drawn is noted, in the order drawn, if set; with `sightOnly`, nothing else is made.
    std::vector<Sighting>* sightings = nullptr;
    bool sightOnly = false;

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
    void Sight(const Affine& toPixels, const Rect& rect, Color ink);
    void AppendPolygon(const TexturePtr& texture, int level, bool solid);

    DrawList& list_;
    Graphics* graphics_;
    std::vector<DrawList::Vertex> polygon_, clipped_;
    std::vector<Piece> pieces_;
};
