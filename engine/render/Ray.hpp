#pragma once
#include "engine/core/Vec3.hpp"

namespace eng {

// A half line from a point; the camera's rays look along +z, into the scene.
struct Ray {
    Vec3 origin;
    Vec3 direction{0.f, 0.f, 1.f};

    Vec3 point(float distance) const { return origin + direction * distance; }
};

} // namespace eng
