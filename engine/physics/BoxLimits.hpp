#pragma once
#include <box2d/b2_math.h>

namespace eng {

// What the physics engine is handed stays inside what it can work with: every number finite,
// places within the world's extent, speeds, forces and sizes within their own bounds. A
// value outside (a runaway mover, a huge scale grown at run time) is held at the bound, so
// that nothing the game does can trip the engine's checks or send its solver into a loop.
// Only the physics sources see it.
class BoxLimits {
public:
    // World units from the origin: a level is a few dozen across.
    static constexpr float kExtent = 100000.f;
    // Units (or degrees) a second.
    static constexpr float kSpeed = 10000.f;
    // Force or impulse on one body.
    static constexpr float kForce = 10000000.f;
    // Gravity scale and damping.
    static constexpr float kFactor = 1000.f;

    // `value` held within ±limit; NaN becomes 0.
    static float held(float value, float limit);
    static b2Vec2 held(b2Vec2 value, float limit);
    // A damping or a size: within 0 to limit.
    static float heldPositive(float value, float limit);
};

} // namespace eng
