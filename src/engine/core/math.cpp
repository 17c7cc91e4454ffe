/*
 * Does the affine and vector work that needs glm or trigonometry, with degrees outside and radians
 * inside; `From` and `Euler` must keep the same YXZ order to undo each other.
 */
#include "engine/core/math.h"

#include <glm/gtx/euler_angles.hpp>

Affine Affine::From(Vec3 position, Vec3 euler, Vec3 scale) {
    if (euler == Vec3()) return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
    const Vec3 radians = euler / kDegreesPerRadian;
    const glm::mat4 turn = glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
    // glm stores columns, so turn[i] is the turned axis i; scaling that column applies the scale
    // before the turn.
    const auto axis = [&](int i) { return Vec3(turn[i].x, turn[i].y, turn[i].z); };
    return {axis(0) * scale.x, axis(1) * scale.y, axis(2) * scale.z, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 first = (*this)(rect.min).xy();
    // Starts as a point at the first corner, since a default Rect would pull the origin into the
    // box.
    Rect bounds{first, first};
    for (Vec2 corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        bounds.Include((*this)(corner).xy());
    }
    return bounds;
}

Vec3 Affine::Euler() const {
    const glm::mat4 turn(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z));
    Vec3 radians;
    glm::extractEulerAngleYXZ(turn, radians.y, radians.x, radians.z);
    return radians * kDegreesPerRadian;
}

Vec2 Rotated(Vec2 v, float degrees) {
    const float sine = std::sin(degrees / kDegreesPerRadian);
    const float cosine = std::cos(degrees / kDegreesPerRadian);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}
