#pragma once
#include "Sight.hpp"

#include <vector>

namespace bot {

// How a player steers a goo that patrols a line under droppers and halts while a finger is
// down (and swells the while). A dropper's column is safe to cross just after a piece has
// fallen through it, when the next is furthest off; so the finger goes down as the goo comes
// up to a column that is not, and lifts once the way ahead is clear again. A goo already in a
// column walks on out of it.
class Holder {
public:
    enum class Act { Wait, Press, Lift };

    Holder(float crossWithin, float lookAhead) : crossWithin_(crossWithin), lookAhead_(lookAhead) {}

    // What to do at `now` (seconds), the finger being down or not.
    Act decide(const Sight& sight, bool down, float now);

private:
    void watchColumns(const Sight& sight, float now);
    // Whether the goo, walking `walk` units on from where it stands (never out of its box),
    // comes into a column that is not safe to cross; a column it stands in already does not
    // count.
    bool meetsAClosedColumn(const Sight& sight, float walk, float now) const;
    bool inColumn(const Sight& sight, size_t column, float x) const;

    float crossWithin_; // seconds after a piece has fallen through a column that it is safe to cross
    float lookAhead_;   // seconds of the goo's walk ahead that are looked at
    eng::Vec2 course_;               // the goo's velocity when last seen moving
    std::vector<bool> falling_;      // by column: a piece is falling through it now
    std::vector<float> lowestSeen_;  // by column: how low its falling piece was last seen
    std::vector<float> lastThrough_; // by column: when the last piece fell past the goo, seconds
};

} // namespace bot
