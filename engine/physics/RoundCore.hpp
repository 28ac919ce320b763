#pragma once
#include <box2d/b2_math.h>

#include <optional>

class b2Shape;

namespace eng {

// A round shape as a core segment (a point for a circle) swollen by a radius: circles and
// capsule pieces. Two of them overlap when their cores come closer than the radii, which
// is far cheaper to test than the general convex test the many goo pieces would need.
struct RoundCore {
    b2Vec2 a;
    b2Vec2 b;
    float radius = 0.f;

    // The round core of a shape placed at `xf`, or nothing for shapes with corners.
    static std::optional<RoundCore> of(const b2Shape& shape, const b2Transform& xf);
    bool overlaps(const RoundCore& other) const;
};

} // namespace eng
