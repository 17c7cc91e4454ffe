#pragma once

#include <climits>
#include <compare>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

class Painter;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Something that is drawn. A higher sorting order lies on top, then a lower z, then the later in the hierarchy.
/// Under a Canvas only the hierarchy counts.
class Renderer : public Component {
public:
    Color color;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;

    virtual void Paint(Painter& painter) const = 0;
};

class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(Sprite shown = {}, int order = 0) : sprite(std::move(shown)) { sortingOrder = order; }

    Sprite sprite;
    bool flipX = false, flipY = false;

    /// The sprite's rectangle in the object's own space, flips included.
    Rect LocalBounds() const;
    /// The upright box around it in the world.
    Rect Bounds() const { return gameObject().ToWorld().Bounds(LocalBounds()); }
    void Paint(Painter& painter) const override;
};

/// Sorts everything on and under its object as one. Masks inside a group reach no further than the group.
class SortingGroup : public Component {
public:
    explicit SortingGroup(int order = 0) : sortingOrder(order) {}
    int sortingOrder;
};

/// The sorting orders that a mask acts on, both ends included.
struct OrderRange {
    int first = INT_MIN, last = INT_MAX;

    bool Contains(int order) const { return order >= first && order <= last; }
    friend auto operator<=>(OrderRange, OrderRange) = default;
};

/// Uncovers, or hides, the renderers in its range that ask for it by their `maskInteraction`. Masks add up.
class Mask : public Component {
public:
    OrderRange range;
};

/// A mask in the shape of a sprite's opacity; soft edges stay soft.
class SpriteMask : public Mask {
public:
    explicit SpriteMask(Sprite shape = {}, OrderRange orders = {}) : sprite(std::move(shape)) { range = orders; }
    Sprite sprite;
};

/// A mask in the shape of a line with round ends and joins. It is not seen itself. Points and width are in world
/// units, whatever the object's pose; one point makes a dot. A long scribble costs no more to draw than a short one.
class Stroke : public Mask {
public:
    explicit Stroke(float width = 1, OrderRange orders = {}) : width_(width) { range = orders; }

    void AddPoint(Vec2 point) { points_.push_back(point); }
    const std::vector<Vec2>& Points() const { return points_; }
    float Width() const { return width_; }
    /// Only before its first point.
    void SetWidth(float width) { width_ = width; }

private:
    float width_;
    std::vector<Vec2> points_;
};
