#pragma once
#include "engine/core/Vec3.hpp"

namespace eng {

// A half line from a point; a camera's rays look the way it faces, +z into the scene unless it is turned.
struct Ray {
    Vec3 origin;
    Vec3 direction{0.f, 0.f, 1.f};

    Vec3 point(float distance) const { return origin + direction * distance; }
};

} // namespace eng
