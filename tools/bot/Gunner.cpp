#include "Gunner.hpp"

#include "Geometry.hpp"

#include <algorithm>

namespace bot {
namespace {
// Held this far above the loader's middle, a piece waits clear of it; dropped at the lower
// point it falls straight in.
constexpr float kHoldAbove = 1.6f;
constexpr float kDropAbove = 0.3f;
// A piece already over the loader is on its way in.
constexpr float kInTheLoader = 2.f;
// Room kept around everything a carried piece passes (its own size and a little more).
constexpr float kRoom = 0.75f;
constexpr float kSamePiece = 0.05f;
} // namespace

std::optional<Gunner::Pickup> Gunner::pickUp(const Sight& sight) const {
    if (sight.loaders.empty()) return std::nullopt;
    const Sight::Loader& loader = sight.loaders.front();
    const eng::Vec2 over = loader.at + eng::Vec2{0.f, kHoldAbove};
    for (eng::Vec2 piece : sight.ammunition)
        if ((piece - loader.at).length() > kInTheLoader && clearWay(sight, piece, over)) return Pickup{piece, over};
    return std::nullopt;
}

// A piece carried from `from` to `to` touches nothing on the way: no goo, no other piece.
bool Gunner::clearWay(const Sight& sight, eng::Vec2 from, eng::Vec2 to) {
    const auto passes = [&](eng::Vec2 other, float room) {
        return (other - from).length() > kSamePiece && distanceToSegment(other, from, to) < room;
    };
    for (const Sight::Goo& goo : sight.goo)
        if (passes(goo.at, goo.radius + kRoom)) return false;
    for (const Sight::Threat& threat : sight.threats)
        if (passes(threat.at, threat.radius + kRoom)) return false;
    return true;
}

std::optional<eng::Vec2> Gunner::dropInto(const Sight& sight) const {
    if (sight.loaders.empty() || sight.loaders.front().power < feedAt_) return std::nullopt;
    return sight.loaders.front().at + eng::Vec2{0.f, kDropAbove};
}

} // namespace bot
