#pragma once
#include "engine/core/Vec2.hpp"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace eng {

class InputPlayback;

// The touches and the pointer of one run; the engine context owns it, and Input's static
// calls read it.
struct PointerState {
    enum class Kind { Press, Move, Release, Cancel };
    struct Event {
        Kind kind;
        int finger;
        Vec2 position;
    };

    // One finger from the frame it goes down to the frame it lifts.
    struct Finger {
        int id = 0;
        bool down = false;   // went down this frame
        bool ending = false; // lifts this frame and is gone the next
        bool canceled = false;
        bool moved = false;
        Vec2 position;
        Vec2 previous;
    };

    std::deque<Event> queue;     // fed since the last frame
    std::vector<Finger> fingers; // oldest first
    std::optional<int> pointer;  // the finger that is the primary pointer
    bool pointerDown = false, pointerUp = false;
    Vec2 pointerPosition;

    // While a replay has the game's touches: the line feeding them, and the watcher's own
    // fingers, where the platform's feed goes meanwhile.
    InputPlayback* playback = nullptr;
    std::unique_ptr<PointerState> watcher;
    bool feedingPlayback = false;
};

} // namespace eng
