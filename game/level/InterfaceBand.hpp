#pragma once
#include "engine/core/Vec2.hpp"

#include <array>

namespace game {

// The parts of the play area's top that a level's interface covers, in world units: the
// level label, the clock, the moves label, the pause button and the banner shown while the
// game is paused, as a 16:9 screen lays them out; a wider screen moves the corner ones
// outward and a squarer one moves them all up. A goo there is hidden under them, so none
// starts or rests there, and nothing in a level may count on that strip being safe.
class InterfaceBand {
public:
    struct Covered {
        float minX, maxX, minY; // up to the top edge
    };
    // The corner ones reach the play area's side edges, where a wider screen moves them.
    static constexpr std::array<Covered, 5> kCovered{{
        {-8.89f, -3.63f, 3.74f}, // "Level: N"
        {-0.88f, 0.88f, 3.09f},  // the clock
        {2.22f, 7.31f, 3.74f},   // "Moves: N"
        {7.31f, 8.89f, 3.52f},   // the pause button
        {7.77f, 8.89f, 2.49f},   // the banner shown while paused
    }};

    // Whether a box `half` either side of `centre` reaches under any of them.
    static bool covers(eng::Vec2 centre, eng::Vec2 half) {
        for (const Covered& c : kCovered)
            if (centre.x + half.x > c.minX && centre.x - half.x < c.maxX && centre.y + half.y > c.minY) return true;
        return false;
    }
};

} // namespace game
