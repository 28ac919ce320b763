#pragma once
#include "Sight.hpp"

#include <optional>

namespace bot {

// How a player keeps zombie goo at bay: a walker that is not dazed is tapped once it comes
// within reach of a goo, of another walker or of an electric goo's ring, and so stands
// dazed while the danger passes.
class Tapper {
public:
    // Where to tap now, if a walker needs it.
    std::optional<eng::Vec2> tap(const Sight& sight) const;
};

} // namespace bot
