#pragma once
#include "engine/core/Vec2.hpp"

#include <deque>

namespace eng {

// The touch and pointer state of one run; the engine context owns it, and Input's static
// calls read it.
struct PointerState {
    enum class Kind { Press, Move, Release, Cancel };
    struct Event {
        Kind kind;
        Vec2 position;
    };

    std::deque<Event> queue; // fed since the last frame
    bool held = false;
    bool down = false;
    bool up = false;
    bool ending = false; // the touch ends this frame and is gone the next
    bool moved = false;
    bool canceled = false;
    Vec2 position;
    Vec2 previous;
};

} // namespace eng
