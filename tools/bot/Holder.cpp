#include "Holder.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace bot {
namespace {
// Room kept between the goo and a falling piece, in world units.
constexpr float kMargin = 0.15f;
constexpr float kPieceRadius = 0.4f;
// When play starts no dropper has fired yet: every column is open for this long.
constexpr float kOpeningGrace = 1.5f;
// Lifting looks a little further ahead than pressing, so the finger does not flicker.
constexpr float kLiftFurther = 0.1f;
// Slower than this (units a second) the goo stands.
constexpr float kStanding = 0.05f;
constexpr float kInBox = 0.05f;
} // namespace

Holder::Act Holder::decide(const Sight& sight, bool down, float now) {
    if (!sight.sweller) return down ? Act::Lift : Act::Wait;
    const Sight::Threat& goo = *sight.sweller;
    watchColumns(sight, now);
    if (goo.velocity.length() > kStanding) course_ = goo.velocity;
    if (down) return meetsAClosedColumn(sight, course_.x * (lookAhead_ + kLiftFurther), now) ? Act::Wait : Act::Lift;
    return meetsAClosedColumn(sight, course_.x * lookAhead_, now) ? Act::Press : Act::Wait;
}

void Holder::watchColumns(const Sight& sight, float now) {
    const Sight::Threat& goo = *sight.sweller;
    falling_.resize(sight.columns.size(), false);
    lowestSeen_.resize(sight.columns.size(), 0.f);
    lastThrough_.resize(sight.columns.size(), now + kOpeningGrace - crossWithin_);
    for (size_t c = 0; c < sight.columns.size(); ++c) {
        const eng::Vec2 muzzle = sight.columns[c];
        std::optional<float> lowest; // the lowest piece falling through the column
        for (const Sight::Threat& piece : sight.threats)
            if (std::fabs(piece.at.x - muzzle.x) < kPieceRadius && piece.at.y < muzzle.y + kPieceRadius &&
                piece.at.y > goo.at.y - goo.radius)
                lowest = std::min(lowest.value_or(piece.at.y), piece.at.y);
        // A piece that leaves the column low has fallen past the goo; one lost sight of higher
        // up has not.
        if (falling_[c] && !lowest && lowestSeen_[c] < goo.at.y + goo.radius) lastThrough_[c] = now;
        falling_[c] = lowest.has_value();
        if (lowest) lowestSeen_[c] = *lowest;
    }
}

bool Holder::inColumn(const Sight& sight, size_t column, float x) const {
    return std::fabs(x - sight.columns[column].x) < kPieceRadius + sight.sweller->radius + kMargin;
}

bool Holder::meetsAClosedColumn(const Sight& sight, float walk, float now) const {
    const Sight::Threat& goo = *sight.sweller;
    float to = goo.at.x + walk;
    for (const Sight::Box& box : sight.boxes)
        if (std::fabs(goo.at.y - std::clamp(goo.at.y, box.min.y, box.max.y)) < kInBox &&
            goo.at.x >= box.min.x - kInBox && goo.at.x <= box.max.x + kInBox)
            to = std::clamp(to, box.min.x, box.max.x);
    for (size_t c = 0; c < sight.columns.size(); ++c) {
        const bool open = !falling_[c] && now - lastThrough_[c] < crossWithin_;
        if (!open && !inColumn(sight, c, goo.at.x) && inColumn(sight, c, to)) return true;
    }
    return false;
}

} // namespace bot
