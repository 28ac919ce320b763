#include "Roofer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bot {
namespace {
// A stroke holds pieces this long after it is laid, a little less than it shows.
constexpr float kRoofHolds = 3.2f;
// Room a roof must still have when a piece is over its goo: the time a piece takes to fall
// from the dropper and roll off.
constexpr float kRoofRoom = 2.0f;
// A falling piece and a goo side by side, centre to centre.
constexpr float kColumnHalfWidth = 1.1f;
// The roof: it starts just inside the goo's near edge, high above it, and slopes down and
// out past the goo's far edge.
constexpr float kRoofInside = 0.7f;
constexpr float kRoofOut = 3.0f;
constexpr float kShortestShed = 1.5f;
// Room a shed piece falls through beside the goo it would hit.
constexpr float kShedClear = 0.9f;
constexpr float kRoofHigh = 2.8f;
constexpr float kRoofLow = 1.2f;
constexpr float kMaxX = 7.3f;

bool above(eng::Vec2 piece, const Sight::Goo& goo) {
    return std::fabs(piece.x - goo.at.x) < kColumnHalfWidth && piece.y > goo.at.y;
}
} // namespace

std::optional<Roofer::Stroke> Roofer::stroke(const Sight& sight, float now) const {
    if (!sight.draws) return std::nullopt;
    std::optional<Stroke> soonest;
    float soonestEnd = std::numeric_limits<float>::max();
    for (size_t i = 0; i < sight.stuck.size(); ++i) {
        const float until = i < roofedUntil_.size() ? roofedUntil_[i] : 0.f;
        if (needsRoof(sight, i, now) && until < soonestEnd) {
            soonestEnd = until;
            soonest = roofOver(sight, i);
        }
    }
    return soonest;
}

void Roofer::drawn(const Stroke& stroke, float now) {
    if (roofedUntil_.size() <= stroke.goo) roofedUntil_.resize(stroke.goo + 1, 0.f);
    roofedUntil_[stroke.goo] = now + kRoofHolds;
}

// A goo under a dropper needs its roof while a piece is over it (or, for a careful player,
// whenever its roof is gone), and the roof it has will not outlast the piece's fall.
bool Roofer::needsRoof(const Sight& sight, size_t goo, float now) const {
    const Sight::Goo& g = sight.stuck[goo];
    const float until = goo < roofedUntil_.size() ? roofedUntil_[goo] : 0.f;
    if (until > now + kRoofRoom) return false;
    for (eng::Vec2 muzzle : sight.columns)
        if (keepRoofs_ && above(muzzle, g) && until <= now) return true;
    for (const Sight::Threat& piece : sight.threats)
        if (above(piece.at, g) && piece.velocity.y <= 0.f) return true;
    return false;
}

// The roof sheds towards the side with more room: a neighbour's gap is shared with the
// neighbour's own roof, the play area's edge is not. It reaches no further than leaves the
// shed pieces clear of the goo on that side.
Roofer::Stroke Roofer::roofOver(const Sight& sight, size_t goo) const {
    const eng::Vec2 at = sight.stuck[goo].at;
    float roomLeft = at.x + kMaxX, roomRight = kMaxX - at.x;
    for (size_t i = 0; i < sight.stuck.size(); ++i) {
        if (i == goo) continue;
        const float dx = sight.stuck[i].at.x - at.x;
        if (dx < 0.f) roomLeft = std::min(roomLeft, -dx / 2.f);
        else roomRight = std::min(roomRight, dx / 2.f);
    }
    const float side = roomLeft > roomRight ? -1.f : 1.f;
    const float reach = std::clamp(std::max(roomLeft, roomRight) - kShedClear, kShortestShed, kRoofOut);
    return {{at.x - side * kRoofInside, at.y + kRoofHigh}, {at.x + side * reach, at.y + kRoofLow}, goo};
}

} // namespace bot
