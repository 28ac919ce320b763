#pragma once
#include "Sight.hpp"

#include <optional>

namespace bot {

// How a player feeds a cannon: picks up a piece of ammunition, holds it over the loader
// while the loader's meter climbs, and drops it in when the meter reads `feedAt` or more.
class Gunner {
public:
    struct Pickup {
        eng::Vec2 from, over;
    };

    explicit Gunner(float feedAt) : feedAt_(feedAt) {}

    // The piece to pick up now and where to hold it, if a loader waits for one.
    std::optional<Pickup> pickUp(const Sight& sight) const;
    // Where to drop the piece held over the loader now; nothing while the meter is too low.
    std::optional<eng::Vec2> dropInto(const Sight& sight) const;

private:
    static bool clearWay(const Sight& sight, eng::Vec2 from, eng::Vec2 to);

    float feedAt_;
};

} // namespace bot
