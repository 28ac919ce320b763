#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/render/Letterbox.hpp"

#include <SDL_events.h>

#include <map>
#include <optional>

namespace eng {

// Turns SDL's pointer, finger and text events into the game's input: the mouse acts as a
// finger, every finger of a multi-touch counts (numbered from 0, the lowest number that is
// free when it goes down), and positions change once here from SDL's top-left, y-down
// pixels to the game's bottom-left, y-up pixels.
class SdlInput {
public:
    // Feeds one event; false when it was not an input event.
    bool handle(const SDL_Event& event);
    // The game's part of the window in drawn pixels (letterboxed on a portrait window);
    // `pixelsPerPoint` drawn pixels to each of the window's mouse points (above 1 on a
    // high-density screen that draws sharp).
    void setArea(Letterbox::Area game, float pixelsPerPoint = 1.f);

private:
    bool mouse(const SDL_Event& event);
    bool finger(const SDL_Event& event);
    // The game's number of a finger that is down (SDL's id, or kMouse for the mouse).
    std::optional<int> numberOf(SDL_FingerID id) const;
    int takeNumber(SDL_FingerID id);
    void freeNumber(SDL_FingerID id);

    // The game's pixels, from the bottom-left corner of its area, of a window pixel.
    Vec2 fromWindowPixels(float x, float y) const;
    // The centre of the window point SDL names.
    Vec2 atPixel(int x, int y) const;
    // The same for a finger, placed as shares of the game's area from its top-left corner:
    // SDL's renderer gives finger places relative to its viewport, which is that area.
    Vec2 fromShares(float x, float y) const;

    static constexpr SDL_FingerID kMouse = -1;
    std::map<SDL_FingerID, int> down_;
    float pixelsPerPoint_ = 1.f;
    Letterbox::Area game_;
};

} // namespace eng
