#include "LaserGunner.hpp"

#include "Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bot {
namespace {
// A beam hurts from 0.7 s to 1.7 s after it fires; the player aims for the part of that
// window where the hole's course is still well guessed from how it moves now.
constexpr float kLiveFrom = 0.75f;
constexpr float kBeamLasts = 1.7f;
constexpr float kStep = 0.05f;
// Slower than this (units a second) the hole hangs where it is.
constexpr float kHanging = 0.5f;
// Room kept between a carried goo and what it passes.
constexpr float kRoom = 0.5f;
constexpr float kSameGoo = 0.05f;
// Heading within this cosine of a goo, a target is taken to be after it.
constexpr float kHeadingFor = 0.95f;
} // namespace

bool LaserGunner::holeWillBeIn(const Sight::Threat& hole, const Sight::Box& range, float from, float to) {
    const eng::Vec2 low{range.min.x - hole.radius, range.min.y - hole.radius};
    const eng::Vec2 high{range.max.x + hole.radius, range.max.y + hole.radius};
    const auto inside = [&](eng::Vec2 at) { return at.x > low.x && at.x < high.x && at.y > low.y && at.y < high.y; };
    for (float t = from; t <= to; t += kStep)
        if (inside(hole.after(t))) return true;
    // A dive curves: the hole is also taken to arrive when it heads for the range and is as
    // far from it as it goes by the time the beam is live.
    const eng::Vec2 nearest{std::clamp(hole.at.x, low.x, high.x), std::clamp(hole.at.y, low.y, high.y)};
    const eng::Vec2 toRange = nearest - hole.at;
    const float gap = toRange.length();
    return gap > 0.f && toRange.x * hole.velocity.x + toRange.y * hole.velocity.y > 0.7f * gap * hole.velocity.length() &&
           gap < hole.velocity.length() * from;
}

bool LaserGunner::chased(const Sight::Threat& aim, eng::Vec2 goo) {
    const eng::Vec2 toGoo = goo - aim.at;
    const float speed = aim.velocity.length();
    return speed > kHanging &&
           toGoo.x * aim.velocity.x + toGoo.y * aim.velocity.y > kHeadingFor * toGoo.length() * speed;
}

bool LaserGunner::clearWay(const Sight& sight, eng::Vec2 from, eng::Vec2 to) {
    for (const Sight::Goo& goo : sight.goo)
        if ((goo.at - from).length() > kSameGoo && distanceToSegment(goo.at, from, to) < 2.f * goo.radius + kRoom)
            return false;
    for (const Sight::Threat& threat : sight.threats)
        if (distanceToSegment(threat.at, from, to) < threat.radius + kRoom) return false;
    return true;
}

std::optional<LaserGunner::Feed> LaserGunner::feed(const Sight& sight, float (*carry)(eng::Vec2, eng::Vec2),
                                                   float now) const {
    if (now < lastShot_ + kBeamLasts) return std::nullopt;
    if (sight.hole) {
        // Only a hole diving or hanging low comes into the lasers' ranges; one rising away never does.
        if (sight.hole->velocity.y > kHanging) return std::nullopt;
        return feedAt(sight, *sight.hole, carry, false);
    }
    if (sight.goo.size() < 2) return std::nullopt;
    for (Sight::Threat target : sight.targets) {
        // A target chases its goo in a straight line: a change of pace is no sign of a turn.
        target.acceleration = {};
        if (std::optional<Feed> feed = feedAt(sight, target, carry, true)) return feed;
    }
    return std::nullopt;
}

std::optional<LaserGunner::Feed> LaserGunner::feedAt(const Sight& sight, const Sight::Threat& aim,
                                                     float (*carry)(eng::Vec2, eng::Vec2), bool spareTheChased) const {
    // The laser whose range it is nearest, then the goo that gets there soonest.
    const Sight::Laser* target = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const Sight::Laser& laser : sight.lasers) {
        const eng::Vec2 middle = (laser.range.min + laser.range.max) * 0.5f;
        if (const float gap = std::fabs(middle.x - aim.at.x); gap < nearest) {
            nearest = gap;
            target = &laser;
        }
    }
    if (!target) return std::nullopt;
    std::optional<Feed> best;
    float soonest = std::numeric_limits<float>::max();
    for (const Sight::Goo& goo : sight.goo) {
        // The goo a target is after leads it into the range: another goes in.
        if (spareTheChased && chased(aim, goo.at)) continue;
        const float seconds = carry(goo.at, target->loader);
        if (seconds >= soonest || !clearWay(sight, goo.at, target->loader)) continue;
        // A chaser turns with its goo: it must be in the range as the beam goes live.
        const float until = spareTheChased ? seconds + kLiveFrom : seconds + aimUntil_;
        if (!holeWillBeIn(aim, target->range, seconds + kLiveFrom, until)) continue;
        soonest = seconds;
        best = Feed{goo.at, target->loader};
    }
    return best;
}

} // namespace bot
