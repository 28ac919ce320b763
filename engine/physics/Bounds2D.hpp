#pragma once
#include "engine/core/Vec2.hpp"

namespace eng {

// An axis-aligned box in world units.
struct Bounds2D {
    Vec2 min;
    Vec2 max;

    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

} // namespace eng
