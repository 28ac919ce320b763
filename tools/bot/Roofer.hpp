#pragma once
#include "Sight.hpp"

#include <optional>
#include <vector>

namespace bot {

// How a player shields goo that cannot move from what falls on them: a slanted stroke above
// each goo under a dropper, sloping away from the other goo so that the pieces roll off
// where nothing stands. A stroke fades a while after it is drawn, so the player keeps in mind
// when each roof was laid and draws it again while a piece is on its way and the roof would
// be gone before the piece is; a careful one keeps every roof standing all the time.
class Roofer {
public:
    explicit Roofer(bool keepRoofs) : keepRoofs_(keepRoofs) {}

    struct Stroke {
        eng::Vec2 from, to;
        size_t goo = 0; // which of the sight's stuck goo it shields
    };

    // The stroke to draw at `now` (seconds), if a goo needs one.
    std::optional<Stroke> stroke(const Sight& sight, float now) const;
    // A stroke was laid for a goo, finished at `now`.
    void drawn(const Stroke& stroke, float now);

private:
    bool needsRoof(const Sight& sight, size_t goo, float now) const;
    Stroke roofOver(const Sight& sight, size_t goo) const;

    bool keepRoofs_;
    std::vector<float> roofedUntil_; // by stuck goo, seconds
};

} // namespace bot
