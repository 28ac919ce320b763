#pragma once
#include "Sight.hpp"

#include <optional>

namespace bot {

// How a player fights the black hole, or the targets of a level without it: watches where
// each is heading, and when a beam fired now would be live while it is inside a laser's
// range, carries the goo nearest that laser's loader into it. One beam at a time: a goo fed
// is a goo gone, and against targets the last goo is never fed.
class LaserGunner {
public:
    struct Feed {
        eng::Vec2 from, to;
    };

    // `aimUntil`: seconds after firing up to which the hole's course is trusted to meet the beam.
    explicit LaserGunner(float aimUntil) : aimUntil_(aimUntil) {}

    // The goo to carry into a loader now, if the hole's course makes a hit likely. `carry` is
    // how many seconds a finger takes over a distance.
    std::optional<Feed> feed(const Sight& sight, float (*carry)(eng::Vec2, eng::Vec2), float now) const;
    // A beam went out at `now`: none other until it has had its chance.
    void fired(float now) { lastShot_ = now; }

private:
    static bool holeWillBeIn(const Sight::Threat& hole, const Sight::Box& range, float from, float to);
    // The goo to feed to hit `aim`, if a beam fired now is likely to; `spareTheChased` keeps
    // back the goo `aim` is after.
    std::optional<Feed> feedAt(const Sight& sight, const Sight::Threat& aim, float (*carry)(eng::Vec2, eng::Vec2),
                               bool spareTheChased) const;
    static bool clearWay(const Sight& sight, eng::Vec2 from, eng::Vec2 to);
    // Whether `aim` is heading straight for the goo at `goo`.
    static bool chased(const Sight::Threat& aim, eng::Vec2 goo);

    float aimUntil_;
    float lastShot_ = -100.f;
};

} // namespace bot
