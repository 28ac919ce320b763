#pragma once
#include <SDL_events.h>

namespace eng {

// Turns SDL's pointer, finger and text events into the game's input: the mouse acts as
// the first finger, only the first finger of a multi-touch counts, and positions change
// once here from SDL's top-left, y-down pixels to the game's bottom-left, y-up pixels.
class SdlInput {
public:
    // Feeds one event; false when it was not an input event.
    bool handle(const SDL_Event& event);

private:
    bool mouse(const SDL_Event& event);
    bool finger(const SDL_Event& event);

    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
};

} // namespace eng
