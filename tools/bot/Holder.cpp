#include "Holder.hpp"

#include <algorithm>
#include <cmath>

namespace bot {
namespace {
// Room kept between the goo and a falling piece, in world units.
constexpr float kMargin = 0.15f;
// How far ahead (seconds of the goo's walk) the player looks before pressing, and how long
// going on must stay clear before lifting: a lifted finger needs a moment to press again.
constexpr float kPressAhead = 1.0f;
constexpr float kLiftAhead = 1.4f;
// Slower than this (units a second) the goo stands.
constexpr float kStanding = 0.05f;
constexpr float kInBox = 0.05f;
} // namespace

Holder::Act Holder::decide(const Sight& sight, bool down) {
    if (!sight.sweller) return down ? Act::Lift : Act::Wait;
    const Sight::Threat& goo = *sight.sweller;
    if (goo.velocity.length() > kStanding) course_ = goo.velocity;
    // A patrolling goo may turn back at any moment: going on means either way.
    const auto goingOnMeets = [&](float ahead) { return meets(sight, course_.x * ahead) || meets(sight, -course_.x * ahead); };
    if (down) {
        // A halted goo that a piece falls onto has to go on.
        if (meets(sight, 0.f)) return Act::Lift;
        return goingOnMeets(kLiftAhead) ? Act::Wait : Act::Lift;
    }
    return goingOnMeets(kPressAhead) && !meets(sight, 0.f) ? Act::Press : Act::Wait;
}

// Whether the goo, walking `walk` units along its patrol (never out of its box), passes
// under a piece that is falling and not yet below it. A falling piece keeps to its column,
// so where it is now tells where it lands.
bool Holder::meets(const Sight& sight, float walk) const {
    const Sight::Threat& goo = *sight.sweller;
    float from = goo.at.x, to = goo.at.x + walk;
    for (const Sight::Box& box : sight.boxes)
        if (std::fabs(goo.at.y - std::clamp(goo.at.y, box.min.y, box.max.y)) < kInBox &&
            goo.at.x >= box.min.x - kInBox && goo.at.x <= box.max.x + kInBox)
            to = std::clamp(to, box.min.x, box.max.x);
    if (from > to) std::swap(from, to);
    for (const Sight::Threat& piece : sight.threats) {
        if (piece.at.y < goo.at.y - goo.radius) continue; // fallen past
        const float room = piece.radius + goo.radius + kMargin;
        if (piece.at.x > from - room && piece.at.x < to + room) return true;
    }
    return false;
}

} // namespace bot
