#include "game/movers/StepMotion.hpp"

#include "engine/core/Random.hpp"

namespace game {

bool StepMotion::samePlace(eng::Vec3 a, eng::Vec3 b) {
    const eng::Vec3 d = b - a;
    return d.x * d.x + d.y * d.y + d.z * d.z < kSamePlaceSquared;
}

eng::Vec3 StepMotion::stepTowards(eng::Vec3 from, eng::Vec3 to, float distance) {
    const eng::Vec3 d = to - from;
    const float length = d.length();
    if (length == 0.f || (distance >= 0.f && length <= distance)) return to;
    return from + d / length * distance;
}

eng::Vec3 StepMotion::randomPointIn(float minX, float maxX, float minY, float maxY, float z) {
    return {eng::Random::rangeFloat(minX, maxX), eng::Random::rangeFloat(minY, maxY), z};
}

} // namespace game
