/*
 * Gives colliders their shapes in the world and answers which of them touch a point or a box. Each
 * kind of collider supplies a local outline, which `WorldShape` moves into the world whenever it
 * is asked. Enabling and disabling keep the engine's lists of colliders and bodies current, so
 * queries see enabled ones only.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_painter.h"
#include "engine/runtime.h"

namespace {

std::vector<Vec2> Corners(const Rect& r) { return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}; }

Collider::Shape PointShape(Vec2 point) { return {.points = {point}, .bounds = {point, point}}; }

std::vector<Handle<Collider>> CollidersTouching(const Collider::Shape& shape, std::uint32_t layerMask) {
    std::vector<Handle<Collider>> found;
    for (Collider* collider : Engine::Current().colliders.Members()) {
        // The shift comes before the `&`: a mask of 5 lets layers 0 and 2 through.
        const bool inLayer = layerMask >> collider->gameObject().layer & 1;
        if (inLayer && ShapesOverlap(collider->WorldShape(), shape)) found.push_back(collider);
    }
    // Topmost first; those of which neither is drawn over the other keep their order in the list.
    std::ranges::stable_sort(found, [](auto a, auto b) { return IsDrawnOver(a->gameObject(), b->gameObject()); });
    return found;
}

}  // namespace

// Finds the nearest enabled body, on the object itself or on an ancestor; null if there is none.
const Body* Body::Of(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent_) {
        if (at->body_) return static_cast<const Body*>(at->body_);
    }
    return nullptr;
}

void Body::OnEnable() {
    gameObject().body_ = this;
    Engine::Current().bodies.Add(*this);
}

void Body::OnDisable() {
    // Another body may have taken the place meanwhile, and must keep it.
    if (gameObject().body_ == this) gameObject().body_ = nullptr;
    Engine::Current().bodies.Remove(*this);
}

// Rebuilt on each call into one stored shape, so the next call on the same collider overwrites
// what an earlier reference shows.
const Collider::Shape& Collider::WorldShape() const {
    shape_.points.clear();
    Outline(shape_);
    const Affine& toWorld = gameObject().ToWorld();
    for (Vec2& point : shape_.points) point = toWorld(point + offset).xy();
    // A circle stays a circle under uneven scale and takes the larger axis: radius 0.5 with axes
    // of 2 and 3 becomes 1.5. As this changes the stored shape, an `Outline` with a radius must
    // set it anew each time, or the scale would pile up.
    if (shape_.radius > 0) shape_.radius *= std::max(toWorld.x.Length(), toWorld.y.Length());

    // Without points, the bounds start from the object's origin.
    const Vec2 first = shape_.points.empty() ? toWorld.origin.xy() : shape_.points.front();
    shape_.bounds = {first, first};
    for (Vec2 point : shape_.points) shape_.bounds.Include(point);
    shape_.bounds = shape_.bounds.Grown(shape_.radius);
    return shape_;
}

bool Collider::Contains(Vec2 world) const { return ShapesOverlap(WorldShape(), PointShape(world)); }

bool Collider::Overlaps(const Collider& other) const { return ShapesOverlap(WorldShape(), other.WorldShape()); }

void Collider::OnEnable() {
    ++timesEnabled_;
    Engine::Current().colliders.Add(*this);
}

void Collider::OnDisable() { Engine::Current().colliders.Remove(*this); }

void BoxCollider::OnAttach() {
    const auto renderer = gameObject().Get<SpriteRenderer>();
    // Fits only once, on attachment, so the renderer and its sprite must be there first; otherwise
    // size and offset stay as set.
    if (!fitsSprite_ || !renderer || !renderer->sprite) return;
    size = renderer->LocalBounds().Size();
    offset = renderer->LocalBounds().Centre();
}

void BoxCollider::Outline(Shape& shape) const {
    const Vec2 half = size / 2;
    shape.points.assign({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

void CircleCollider::Outline(Shape& shape) const {
    // One point at the local origin is the centre; the radius does the rest.
    shape.points.emplace_back();
    shape.radius = radius;
}

void EdgeCollider::Outline(Shape& shape) const {
    shape.points = points;
    shape.radius = radius;
    shape.chain = true;
}

std::vector<Handle<Collider>> CollidersAt(Vec2 world, std::uint32_t layerMask) {
    return CollidersTouching(PointShape(world), layerMask);
}

std::vector<Handle<Collider>> CollidersIn(const Rect& world, std::uint32_t layerMask) {
    const Rect upright = Affine().Bounds(world);
    return CollidersTouching({.points = Corners(upright), .bounds = upright}, layerMask);
}
