#pragma once
#include "engine/input/Touch.hpp"

namespace eng {

struct PointerState;

// Touches and the primary pointer as the game reads them during a frame. The platform
// layer (SDL events, the mouse acting as the first finger, or an input script) feeds
// raw events between frames; beginFrame turns them into this frame's state.
class Input {
public:
    static int touchCount();
    // The touch at `index` (0 is the first finger); a default touch when out of range.
    static Touch getTouch(int index);
    // The primary pointer: pressed this frame, held, released this frame, position.
    static bool getMouseButtonDown(int button = 0);
    static bool getMouseButton(int button = 0);
    static bool getMouseButtonUp(int button = 0);
    static Vec2 mousePosition();

    // Feeding, between frames; positions in pixels from the bottom-left corner.
    static void pressed(Vec2 position);
    static void moved(Vec2 position);
    static void released(Vec2 position);
    static void canceled();
    // Frame step 1.
    static void beginFrame();
    // The state of the running engine; without one, a state of the process's own.
    static void install(PointerState* state);
    static void reset();
};

} // namespace eng
