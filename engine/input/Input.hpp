#pragma once
#include "engine/input/Touch.hpp"

namespace eng {

class InputPlayback;
struct PointerState;

// Touches and the primary pointer as the game reads them during a frame. The platform
// layer (SDL events, the mouse acting as a finger, or an input script) feeds raw events
// of numbered fingers between frames; beginFrame turns them into this frame's state.
//
// Touches are ordered by when they went down: touch 0, "the first touch", is the oldest
// finger still down, so when it lifts the next one becomes first (a finger that lifts is
// still listed, ended, on the frame it lifts). The primary pointer is the finger that went
// down while no other was down, until it lifts; fingers added meanwhile do not move it.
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
    // The primary pointer's release this frame was a cancel (the system took the touch).
    static bool pointerCanceled();

    // Feeding, between frames; positions in pixels from the bottom-left corner. `finger`
    // names the finger (any number, unique while it is down).
    static void pressed(Vec2 position, int finger = 0);
    static void moved(Vec2 position, int finger = 0);
    static void released(Vec2 position, int finger = 0);
    static void canceled(int finger = 0);
    // A replay takes the game's touches: from now on each frame's touches come from
    // `playback`, fed at the start of the frame, and what the platform feeds goes to the
    // watcher, whose taps only the replay's own controls read. nullptr gives the touches
    // back: the line's fingers still down are canceled.
    static void divert(InputPlayback* playback);
    static bool diverted();
    // The watcher's primary pointer while diverted: pressed this frame, released this
    // frame, position.
    static bool watcherButtonDown();
    static bool watcherButtonUp();
    static Vec2 watcherPosition();

    // Frame step 1.
    static void beginFrame();
    // The state of the running engine; without one, a state of the process's own.
    static void install(PointerState* state);
    static void reset();
};

} // namespace eng
