#pragma once
#include "engine/core/Vec2.hpp"

#include <algorithm>

namespace bot {

// How far `p` lies from the segment between `a` and `b`.
inline float distanceToSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const eng::Vec2 ab = b - a;
    const float lengthSquared = ab.x * ab.x + ab.y * ab.y;
    float t = lengthSquared > 0.f ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared : 0.f;
    t = std::clamp(t, 0.f, 1.f);
    return (p - (a + ab * t)).length();
}

} // namespace bot
