#pragma once

#include <vector>

#include "engine/core/game_object.h"

/// Lets the colliders on and under its object make contacts. It never pushes and is never pushed.
class Body : public Component {
public:
    /// A dynamic body falls; any other stays where its transform puts it.
    bool dynamic = false;
    float gravityScale = 1;
    Vec2 velocity;

    /// The live body of the object or of its nearest ancestor that has one.
    static const Body* Of(const GameObject& object);

    void OnEnable() override;
    void OnDisable() override;
};

/// A shape for contacts and presses, in its object's own space. Two are in contact when they overlap, one is a
/// trigger and one belongs to a body. Disabling one ends its contacts, with an exit; destroying it ends them silently.
class Collider : public Component {
public:
    /// In the world: a convex polygon, or else a chain of segments, thickened by a radius.
    struct Shape {
        std::vector<Vec2> points;
        float radius = 0;
        bool chain = false;
        Rect bounds;
    };

    bool isTrigger = true;
    Vec2 offset;

    const Shape& WorldShape() const;
    Rect Bounds() const { return WorldShape().bounds; }
    bool Contains(Vec2 world) const;
    /// Whether the shapes overlap now, enabled or not.
    bool Overlaps(const Collider& other) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Adds the points, in the object's own space before the offset, and sets the rest but for the bounds.
    virtual void Outline(Shape& shape) const = 0;

private:
    friend class Physics;
    mutable Shape shape_;
    unsigned timesEnabled_ = 0;
};

class BoxCollider : public Collider {
public:
    /// Fits the object's sprite as it is when added, or is 1x1 without one.
    BoxCollider() : fitsSprite_(true) {}
    explicit BoxCollider(Vec2 boxSize, Vec2 centre = {}) : size(boxSize) { offset = centre; }

    Vec2 size{1, 1};

    void OnAttach() override;

private:
    void Outline(Shape& shape) const override;
    bool fitsSprite_ = false;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float circleRadius = 0.5f, Vec2 centre = {}) : radius(circleRadius) { offset = centre; }
    float radius;

private:
    void Outline(Shape& shape) const override;
};

/// A line through its points, `radius` thick to each side.
class EdgeCollider : public Collider {
public:
    explicit EdgeCollider(std::vector<Vec2> line = {{-0.5, 0}, {0.5, 0}}, float thickness = 0)
        : points(std::move(line)), radius(thickness) {}
    std::vector<Vec2> points;
    float radius;

private:
    void Outline(Shape& shape) const override;
};

/// The live colliders at a point, or overlapping a box, of the world: topmost first, as their objects are drawn.
/// `layerMask` has one bit for each layer to look in.
std::vector<Handle<Collider>> CollidersAt(Vec2 world, std::uint32_t layerMask = ~0u);
std::vector<Handle<Collider>> CollidersIn(const Rect& world, std::uint32_t layerMask = ~0u);
