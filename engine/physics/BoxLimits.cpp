#include "engine/physics/BoxLimits.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

float BoxLimits::held(float value, float limit) {
    if (std::isnan(value)) return 0.f;
    return std::clamp(value, -limit, limit);
}

b2Vec2 BoxLimits::held(b2Vec2 value, float limit) { return {held(value.x, limit), held(value.y, limit)}; }

float BoxLimits::heldPositive(float value, float limit) { return std::clamp(held(value, limit), 0.f, limit); }

} // namespace eng
