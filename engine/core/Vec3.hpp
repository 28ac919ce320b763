/*
 * A small value type with component-wise arithmetic, used for positions, Euler angles and scales
 * alike. The operators return new values, except the compound assignments, which change the vector
 * in place.
 */
#pragma once
#include "engine/core/Vec2.hpp"

namespace eng {

// A 3D vector; the game is 2D, z orders depth and carries the drawing angle in rotations.
struct Vec3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az = 0.f) : x(ax), y(ay), z(az) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected; z is then 0.
    constexpr Vec3(Vec2 v, float az = 0.f) : x(v.x), y(v.y), z(az) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    // Compares the components exactly, without a tolerance.
    constexpr bool operator==(const Vec3&) const = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const {
        float l = length();
        // Lengths up to 1e-6 give the zero vector, which avoids dividing by almost nothing.
        return l > 1e-6f ? *this / l : Vec3{};
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // t is not clamped: 1.5 goes half the distance past b.
    static Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vec3 moveTowards(Vec3 from, Vec3 to, float maxDistance) {
        Vec3 d = to - from;
        float l = d.length();
        // Landing exactly on `to` prevents overshoot, and the second test keeps the division below
        // away from zero. From (0, 0, 0) to (10, 0, 0) with 3 the result is (3, 0, 0); a negative
        // distance moves away from `to`.
        if (l <= maxDistance || l < 1e-6f) return to;
        return from + d / l * maxDistance;
    }
};

} // namespace eng
