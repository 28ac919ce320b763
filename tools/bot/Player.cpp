#include "Player.hpp"

#include "Geometry.hpp"

#include "engine/inspect/LineLimits.hpp"
#include "game/level/InterfaceBand.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace bot {
namespace {
// The play area a goo may be put in: the 16:9 frame less one goo width, its top edge below
// the clock, the labels and the pause button.
constexpr float kMaxX = 7.3f;
constexpr float kMinY = -3.6f;
constexpr float kMaxY = 2.4f;
constexpr float kGrid = 0.4f;
constexpr float kTimeStep = 0.05f;
// Room between two goo, centre to centre.
constexpr float kGooApart = 2.0f;
// Room kept beyond that between goo that swell, for the growing they do before the next look.
constexpr float kSwollenRoom = 0.4f;
// A falling piece and a goo side by side, centre to centre.
constexpr float kColumnHalfWidth = 1.05f;
constexpr float kRailRoom = 1.6f;
// A roaming dropper can slide over a goo and fire: one this near below its track is hit
// before a person sees the piece and moves it away.
constexpr float kUnderTrackRoom = 1.8f;
// A jelly's shot and a goo side by side, centre to centre, with a little to spare.
constexpr float kLaneRoom = 1.2f;
constexpr float kRingRoom = 1.3f;
// Kept beyond a lurker's marked way: it may still be there when the dash sets off.
constexpr float kDashSpare = 0.2f;
// How soon a goo on a lurker's marked way counts as hit: the dash follows the mark within a
// warning's length.
constexpr float kDashSoon = 0.4f;
constexpr float kSamePlace = 0.1f;
// A portal's goo land on its rings and slide on a little way: a goo this near may be hit.
constexpr float kPortalRoom = 4.2f;
// Ammunition dropped into a cannon's loader falls through this much room around it.
constexpr float kLoaderRoom = 2.2f;
// A drag moves its goo a little under the fastest a person moves a finger, as the lines play it.
constexpr float kDragSpeed = 0.95f * eng::LineLimits::kFastestFinger;
constexpr float kDragStep = 0.02f; // seconds between the points of a drag that are looked at
// A goo that runs to the finger is led no further than it runs in this many seconds: the
// field changes while it runs.
constexpr float kLongestRun = 1.0f;

bool inBox(const Sight::Box& box, eng::Vec2 p, float room) {
    return p.x > box.min.x - room && p.x < box.max.x + room && p.y > box.min.y - room && p.y < box.max.y + room;
}
} // namespace

std::optional<float> Player::dangerIn(const Sight& sight, eng::Vec2 at, float radius, float horizon) const {
    for (float t = 0.f; t <= horizon; t += kTimeStep)
        for (const Sight::Threat& threat : sight.threats)
            if ((threat.after(t) - at).length() < threat.radius + radius + style_.margin) return t;
    return std::nullopt;
}

bool Player::underDroppingTrack(const Sight& sight, eng::Vec2 at) const {
    return std::any_of(sight.droppingTracks.begin(), sight.droppingTracks.end(), [&](const Sight::Segment& track) {
        return at.x > track.a.x - kColumnHalfWidth && at.x < track.b.x + kColumnHalfWidth && at.y < track.a.y &&
               at.y > track.a.y - kUnderTrackRoom;
    });
}

bool Player::inColumn(const Sight& sight, eng::Vec2 at) const {
    return std::any_of(sight.columns.begin(), sight.columns.end(), [&](eng::Vec2 muzzle) {
        // A piece comes out at the muzzle: a goo just above it is hit as it appears.
        return std::fabs(at.x - muzzle.x) < kColumnHalfWidth + style_.margin && at.y < muzzle.y + kColumnHalfWidth;
    });
}

float Player::offMuzzle(const Sight& sight, eng::Vec2 at) const {
    float nearest = kColumnHalfWidth + style_.margin;
    for (eng::Vec2 muzzle : sight.columns) nearest = std::min(nearest, std::fabs(at.x - muzzle.x));
    return nearest;
}

bool Player::inLane(const Sight& sight, eng::Vec2 at) const {
    return std::any_of(sight.lanes.begin(), sight.lanes.end(),
                       [&](const Sight::Segment& lane) { return distanceToSegment(at, lane.a, lane.b) < kLaneRoom; });
}

bool Player::onDashWay(const Sight& sight, eng::Vec2 at, float radius) const {
    return std::any_of(sight.dashes.begin(), sight.dashes.end(), [&](const Sight::Dash& dash) {
        return distanceToSegment(at, dash.way.a, dash.way.b) < dash.radius + radius + style_.margin + kDashSpare;
    });
}

bool Player::nearPortal(const Sight& sight, eng::Vec2 at) const {
    return std::any_of(sight.portals.begin(), sight.portals.end(),
                       [&](eng::Vec2 portal) { return (at - portal).length() < kPortalRoom; });
}

// Room between two goo, centre to centre: more for goo that have swollen.
float Player::roomBetween(const Sight::Goo& a, const Sight::Goo& b) const {
    return std::max(kGooApart, a.radius + b.radius + style_.margin + kSwollenRoom);
}

bool Player::crowded(const Sight& sight, size_t moving, eng::Vec2 at) const {
    for (size_t i = 0; i < sight.goo.size(); ++i)
        if (i != moving && (sight.goo[i].at - at).length() < sight.goo[i].radius + sight.goo[moving].radius + style_.margin)
            return true;
    return false;
}

std::optional<Player::Drag> Player::decide(const Sight& sight) const {
    // The goo in danger, soonest first; the first that has somewhere to go moves.
    std::vector<std::pair<float, size_t>> endangered;
    for (size_t i = 0; i < sight.goo.size(); ++i) {
        const Sight::Goo& goo = sight.goo[i];
        std::optional<float> danger = dangerIn(sight, goo.at, goo.radius, style_.lookAhead);
        if (onDashWay(sight, goo.at, goo.radius)) danger = std::min(danger.value_or(kDashSoon), kDashSoon);
        // A goo under a dropper goes once nothing nearer is pressing, the one most nearly
        // under a muzzle first.
        if (!danger && style_.leaveColumns && (inColumn(sight, goo.at) || nearPortal(sight, goo.at) || inLane(sight, goo.at)))
            danger = style_.lookAhead + 1.f + 0.1f * offMuzzle(sight, goo.at);
        // Goo that swell close in on each other: one of them goes.
        if (!danger && crowded(sight, i, goo.at)) danger = style_.lookAhead + 0.5f;
        if (danger) endangered.emplace_back(*danger, i);
    }
    std::sort(endangered.begin(), endangered.end());
    for (const auto& [soon, i] : endangered)
        if (const std::optional<eng::Vec2> spot = bestSpot(sight, i)) return Drag{sight.goo[i].at, *spot, sight.goo[i].runSpeed};
    return std::nullopt;
}

std::optional<float> Player::worth(const Sight& sight, size_t moving, eng::Vec2 spot) const {
    const Sight::Goo& goo = sight.goo[moving];
    if (goo.runSpeed > 0.f && (spot - goo.at).length() > goo.runSpeed * kLongestRun) return std::nullopt;
    for (size_t i = 0; i < sight.goo.size(); ++i)
        if (i != moving && (sight.goo[i].at - spot).length() < roomBetween(goo, sight.goo[i])) return std::nullopt;
    if (inColumn(sight, spot) || nearPortal(sight, spot) || inLane(sight, spot) || underDroppingTrack(sight, spot) ||
        onDashWay(sight, spot, goo.radius))
        return std::nullopt;
    // A goo under the labels or the clock is one the player cannot see.
    if (game::InterfaceBand::covers(spot, {goo.radius, goo.radius})) return std::nullopt;
    for (const Sight::Loader& loader : sight.loaders)
        if ((spot - loader.at).length() < kLoaderRoom) return std::nullopt;
    for (const Sight::Segment& rail : sight.rails)
        if (distanceToSegment(spot, rail.a, rail.b) < kRailRoom) return std::nullopt;
    for (const Sight::Ring& ring : sight.rings) {
        if ((ring.centre - goo.at).length() < kSamePlace) {
            // Blades circling this goo come along: the others must stay off their new circle.
            for (size_t i = 0; i < sight.goo.size(); ++i)
                if (i != moving && std::fabs((sight.goo[i].at - spot).length() - ring.radius) < kRingRoom)
                    return std::nullopt;
        } else if (std::fabs((spot - ring.centre).length() - ring.radius) < kRingRoom) {
            return std::nullopt;
        }
    }
    float clearance = style_.clearEnough;
    for (float t = 0.f; t <= style_.spotLookAhead; t += 2.f * kTimeStep)
        for (const Sight::Threat& threat : sight.threats)
            clearance = std::min(clearance, (threat.after(t) - spot).length() - threat.radius - goo.radius);
    if (clearance < style_.margin + 0.3f) return std::nullopt;
    float score = clearance - style_.preferNear * (spot - goo.at).length() / 4.f;
    for (const Sight::Box& box : sight.boxes)
        if (inBox(box, spot, 0.8f)) score -= 1.5f;
    return score;
}

// The way is clear when the goo passes nothing closer than it is already (a neighbour
// beside it at the start does not block every way out).
bool Player::clearWay(const Sight& sight, size_t moving, eng::Vec2 to) const {
    const eng::Vec2 from = sight.goo[moving].at;
    const auto passes = [&](eng::Vec2 other, float room) {
        return distanceToSegment(other, from, to) < std::min(room, (other - from).length() - 0.05f);
    };
    for (size_t i = 0; i < sight.goo.size(); ++i)
        if (i != moving && passes(sight.goo[i].at, kGooApart * 0.8f)) return false;
    for (const Sight::Threat& threat : sight.threats)
        if (passes(threat.at, threat.radius + sight.goo[moving].radius + 0.15f)) return false;
    return !meetsOnTheWay(sight, moving, to);
}

// A threat that moves into the way while the goo travels blocks it as well: a sprinting
// goo on its rail, a mine crossing the line of the drag.
bool Player::meetsOnTheWay(const Sight& sight, size_t moving, eng::Vec2 to) const {
    const Sight::Goo& goo = sight.goo[moving];
    const float seconds = (to - goo.at).length() / (goo.runSpeed > 0.f ? goo.runSpeed : kDragSpeed);
    for (float t = kDragStep; t < seconds; t += kDragStep) {
        const eng::Vec2 at = goo.at + (to - goo.at) * (t / seconds);
        for (const Sight::Threat& threat : sight.threats) {
            const float room = threat.radius + goo.radius + 0.15f;
            if ((threat.after(t) - at).length() < room && (threat.at - goo.at).length() > room) return true;
        }
    }
    return false;
}

std::optional<eng::Vec2> Player::bestSpot(const Sight& sight, size_t moving) const {
    std::optional<eng::Vec2> best;
    float bestScore = -std::numeric_limits<float>::max();
    for (float x = -kMaxX; x <= kMaxX + 1e-3f; x += kGrid) {
        for (float y = kMinY; y <= kMaxY + 1e-3f; y += kGrid) {
            const eng::Vec2 spot{x, y};
            const std::optional<float> score = worth(sight, moving, spot);
            if (!score || *score <= bestScore || !clearWay(sight, moving, spot)) continue;
            bestScore = *score;
            best = spot;
        }
    }
    return best;
}

} // namespace bot
