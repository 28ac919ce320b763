/*
 * Holds an RGBA colour as floats with blending, tinting and conversion to bytes; the arithmetic
 * does not clamp, so components may leave 0..1 until byte() limits them.
 */
#pragma once
#include <algorithm>
#include <cstdint>

namespace eng {

// A colour with components 0..1.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float ar, float ag, float ab, float aa = 1.f) : r(ar), g(ag), b(ab), a(aa) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    // From 0..255 components, as designers write them.
    static constexpr Color rgb255(int ar, int ag, int ab, int aa = 255) {
        return {ar / 255.f, ag / 255.f, ab / 255.f, aa / 255.f};
    }
    // `t` is not limited: 0 gives x, 1 gives y and 2 goes as far again beyond y.
    static Color lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Adding a half before the cast rounds to nearest: 0.5 gives 128.
    std::uint8_t byte(float v) const { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }
};

} // namespace eng
