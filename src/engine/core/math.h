/*
 * Provides small value types for geometry and colour, with the arithmetic that joins them. A Vec2
 * turns into a Vec3 by itself, so functions written for Vec3, such as Dot and Distance, take flat
 * vectors too. Affine carries points and Rect corners through its map, and the box it gives back
 * is upright again. Angles are in degrees, and nothing here checks that a Rect has its min below
 * its max.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

// Admits integers as well as floats, so `{1, 2}` makes a Vec2 without a narrowing error. Large
// integers may round: float holds every whole number exactly only up to 16777216.
template <class T>
concept Number = std::is_arithmetic_v<T>;

inline constexpr float kPi = 3.14159265f;
// Divide degrees by this to get radians, multiply to go back: 180 / 57.29578 is about 3.14159.
inline constexpr float kDegreesPerRadian = 180 / kPi;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    // Exact, with no tolerance; a NaN component makes a vector unequal even to itself.
    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    // Component by component, not a dot product: (2, 3) * (4, 5) is (8, 15).
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

/// A Vec2 converts to a Vec3 with z = 0, and so does `{x, y}`. Mixed arithmetic gives a Vec3.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(Number auto x, Number auto y) : Vec3(x, y, 0) {}
    constexpr Vec3(Number auto x, Number auto y, Number auto z)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}
    constexpr Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}
    // No constructor takes a single number, so an even scale is written All(2), which is (2, 2,
    // 2).
    static constexpr Vec3 All(float k) { return {k, k, k}; }

    friend constexpr bool operator==(Vec3, Vec3) = default;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vec3 operator/(Vec3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 b) { return *this = *this + b; }
    constexpr Vec3& operator-=(Vec3 b) { return *this = *this - b; }
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

/// Channels from 0 to 1, not premultiplied. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Takes 0xRRGGBB and ignores the bits above: 0xFF8000 gives r = 1, g = 128 / 255, about 0.502,
    // and b = 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Black underneath, so a Lerp from here to White passes through half-clear grey; to fade
    // without a change of hue, start from the colour's own WithAlpha(0).
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

/// An upright rectangle.
struct Rect {
    // Keep min <= max on both axes: Clamp hands them to std::clamp, which is undefined otherwise.
    // The default is the single point at the origin, not an empty box, so seed a box with its
    // first point before calling Include.
    Vec2 min, max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Touching edges count: x ranges 0 to 1 and 1 to 2 overlap, provided the y ranges meet too.
    constexpr bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    constexpr Vec2 Clamp(Vec2 p) const { return {std::clamp(p.x, min.x, max.x), std::clamp(p.y, min.y, max.y)}; }
    // A negative `by` shrinks the box, and beyond half its size the sides cross: 0 to 4 grown by
    // -3 runs from 3 to 1.
    constexpr Rect Grown(float by) const { return {min - Vec2(by, by), max + Vec2(by, by)}; }
    constexpr void Include(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

/// Three axes and an origin: a linear map followed by a move.
struct Affine {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{};

    /// Scales, turns about z, x and y in that order (degrees), then moves.
    static Affine From(Vec3 position, Vec3 euler, Vec3 scale);

    // Leaves out the origin, as a direction or an offset is not changed by a move.
    constexpr Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    constexpr Vec3 operator()(Vec3 point) const { return Direction(point) + origin; }
    // Applies `inner` first. With a move by 1 along x as the outer map and a scale by 2 as the
    // inner, x = 3 goes to 7; the other way round it goes to 8. Only the inner origin is a point,
    // so only it picks up the outer move.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), Direction(inner.z), (*this)(inner.origin)};
    }
    /// The upright box around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    /// The angles that `From` would need to give these axes, which must be of length 1.
    Vec3 Euler() const;
};

constexpr float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

/// Not clamped. Gives exactly `b` at 1.
constexpr float Lerp(float a, float b, float t) { return t == 1 ? b : a + (b - a) * t; }
// Goes through the scalar form for both components, so it too gives exactly `b` at 1.
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.xy(), b.xy(), t), Lerp(a.z, b.z, t)}; }
constexpr Color Lerp(Color p, Color q, float t) {
    return {Lerp(p.r, q.r, t), Lerp(p.g, q.g, t), Lerp(p.b, q.b, t), Lerp(p.a, q.a, t)};
}

/// `v` turned anticlockwise.
Vec2 Rotated(Vec2 v, float degrees);
/// The shortest turn from one angle to another, from -180 to 180 degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }
