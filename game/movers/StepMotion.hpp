#pragma once
#include "engine/core/Vec3.hpp"

namespace game {

// How every mover steps: positions within 1e-5 of each other count as the same place, a step
// towards a target lands exactly on it when the target is within reach, and wanderers draw
// their targets from a box.
class StepMotion {
public:
    static constexpr float kSamePlaceSquared = 1e-10f;

    // True when `a` and `b` lie within 1e-5 units of each other.
    static bool samePlace(eng::Vec3 a, eng::Vec3 b);
    // `distance` along the straight line from `from` to `to`, landing on `to` when it is no
    // farther; a negative distance moves that far straight away, and standing on `to` stays.
    static eng::Vec3 stepTowards(eng::Vec3 from, eng::Vec3 to, float distance);
    // A point drawn uniformly in the box [minX, maxX] x [minY, maxY], at depth `z`.
    static eng::Vec3 randomPointIn(float minX, float maxX, float minY, float maxY, float z);
};

} // namespace game
