#pragma once
#include "Sight.hpp"

namespace bot {

// How a player steers a goo that patrols a line under droppers and halts while a finger is
// down (and swells the while): the finger goes down when the goo's way meets a falling
// piece's column and where it stands does not, and lifts as soon as the way is clear again,
// so the goo grows no more than it must.
class Holder {
public:
    enum class Act { Wait, Press, Lift };

    // What to do now, the finger being down or not.
    Act decide(const Sight& sight, bool down);

private:
    bool meets(const Sight& sight, float walk) const;

    eng::Vec2 course_; // the goo's velocity when last seen moving
};

} // namespace bot
