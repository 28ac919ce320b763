#pragma once
#include "engine/core/Vec3.hpp"
#include "engine/render/Ray.hpp"

#include <cmath>
#include <optional>

namespace eng {

// A flat plane in space: the points p with normal · p + distance = 0.
struct Plane {
    Vec3 normal{0.f, 0.f, -1.f};
    float distance = 0.f;

    // The plane through `point` facing `normal` (normalised here).
    static Plane through(Vec3 normal, Vec3 point) {
        const Vec3 n = normal.normalized();
        return {n, -Vec3::dot(n, point)};
    }

    // How far along the ray it meets the plane; nothing when it runs along the plane or
    // meets it only behind its origin.
    std::optional<float> raycast(const Ray& ray) const {
        const float d = Vec3::dot(ray.direction, normal);
        if (std::fabs(d) < kParallel) return std::nullopt;
        const float along = (-Vec3::dot(ray.origin, normal) - distance) / d;
        if (along <= 0.f) return std::nullopt;
        return along;
    }

    static constexpr float kParallel = 1e-6f;
};

} // namespace eng
