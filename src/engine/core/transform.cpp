/*
 * Keeps an object's position, rotation and scale relative to its parent and derives the world
 * matrix from them on demand. Setters store a local value and call `Moved`, which marks the whole
 * subtree stale; `ToWorld` rebuilds a stale matrix when it is next read. Setters that take world
 * values first convert them through the chain of parents.
 */
#include <utility>

#include "engine/core/game_object.h"

namespace {

constexpr float kTiny = 1e-12f;

// A scale of 0 cannot be undone; giving 0 keeps infinities out of the result.
float Over(float value, float divisor) { return std::abs(divisor) < kTiny ? 0 : value / divisor; }

// Flat things are often scaled by {x, y}, which leaves z at 0; depth then passes through unscaled.
Vec3 Solid(Vec3 scale) { return {scale.x, scale.y, scale.z == 0 ? 1 : scale.z}; }

Affine Rotation(Vec3 euler) { return Affine::From({}, euler, Vec3::All(1)); }

// The dot products multiply by the transpose, which is the inverse only as long as `rotation`
// carries no scale.
Vec3 TurnedBack(const Affine& rotation, Vec3 v) { return {Dot(rotation.x, v), Dot(rotation.y, v), Dot(rotation.z, v)}; }

// Undoes the outermost ancestor first, then turn and scale level by level. For a root turned a
// quarter counterclockwise and scaled by {2, 2, 0}, {0, 4, 0} turns back to {4, 0, 0} and ends as
// {2, 0, 0}.
Vec3 DirectionInto(const GameObject* object, Vec3 world) {
    if (!object) return world;
    const Vec3 scaled = TurnedBack(Rotation(object->LocalEuler()), DirectionInto(object->Parent().get(), world));
    const Vec3 scale = Solid(object->LocalScale());
    return {Over(scaled.x, scale.x), Over(scaled.y, scale.y), Over(scaled.z, scale.z)};
}

}  // namespace

GameObject& GameObject::Moved() {
    hasChanged = stale_ = true;
    // A child's cached matrix contains this one's, so it goes stale too.
    for (GameObject* child : children_) child->Moved();
    return *this;
}

const Affine& GameObject::ToWorld() const {
    if (std::exchange(stale_, false)) {
        const Affine local = Affine::From(position_, euler_, Solid(scale_));
        toWorld_ = parent_ ? parent_->ToWorld() * local : local;
    }
    return toWorld_;
}

GameObject& GameObject::SetLocalPosition(Vec3 position) {
    position_ = position;
    return Moved();
}

GameObject& GameObject::SetPosition(Vec3 position) {
    return SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

GameObject& GameObject::SetLocalEuler(Vec3 euler) {
    euler_ = euler;
    return Moved();
}

GameObject& GameObject::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    return Moved();
}

Affine GameObject::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() * Rotation(euler_) : Rotation(euler_);
}

Vec3 GameObject::Euler() const { return WorldRotation().Euler(); }

GameObject& GameObject::SetEuler(Vec3 euler) {
    if (!parent_) return SetLocalEuler(euler);
    const Affine outer = parent_->WorldRotation();
    const Affine wanted = Rotation(euler);
    return SetLocalEuler(
        Affine{TurnedBack(outer, wanted.x), TurnedBack(outer, wanted.y), TurnedBack(outer, wanted.z)}.Euler());
}

Vec3 GameObject::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

Vec3 GameObject::InverseTransformPoint(Vec3 world) const { return DirectionInto(this, world - Position()); }

// Expects `parent_` to be the new parent already, and finds the local values that give the old
// world pose under it.
void GameObject::KeepPose(const Affine& world, Vec3 worldScale) {
    position_ = parent_ ? parent_->InverseTransformPoint(world.origin) : world.origin;
    const Vec3 x = DirectionInto(parent_, world.x);
    const Vec3 y = DirectionInto(parent_, world.y);
    // A flattened axis has lost its direction, so rotation and scale stay as they were.
    if (x.Length() < kTiny || y.Length() < kTiny) return;

    // Lengths carry no sign, so mirroring comes from the scales; a product has the same sign as
    // the quotient. World scale -1 under a parent of 2 gives -2, hence a negative local scale.
    const Vec3 signs = worldScale * (parent_ ? parent_->WorldScale() : Vec3::All(1));
    scale_ = {std::copysign(x.Length(), signs.x), std::copysign(y.Length(), signs.y),
              DirectionInto(parent_, world.z).Length()};
    const Vec3 u = x / scale_.x;
    const Vec3 v = y / scale_.y;
    // The third axis is the cross product of the other two, so it holds even where depth is scaled
    // to nothing.
    euler_ = Affine{u, v, {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x}}.Euler();
}
