#include "Tapper.hpp"

namespace bot {
namespace {
// Room between a walker's edge and what it must not touch before it is tapped: a little
// more than it walks while the finger comes down.
constexpr float kTapRoom = 1.2f;
} // namespace

std::optional<eng::Vec2> Tapper::tap(const Sight& sight) const {
    for (const Sight::Walker& walker : sight.walkers) {
        if (walker.dazed) continue;
        const auto near = [&](eng::Vec2 at, float radius) {
            const float apart = (at - walker.at).length();
            return apart > 1e-3f && apart < walker.radius + radius + kTapRoom;
        };
        for (const Sight::Goo& goo : sight.goo)
            if (near(goo.at, goo.radius)) return walker.at;
        for (const Sight::Threat& threat : sight.threats)
            if (near(threat.at, threat.radius)) return walker.at;
    }
    return std::nullopt;
}

} // namespace bot
