#pragma once
#include "engine/core/Vec2.hpp"

namespace eng {

// What the interface tells a control about the pointer, in screen pixels from the
// bottom-left corner, y up.
struct PointerEventData {
    // Where the finger went down.
    Vec2 pressPosition;
    // Where it is now.
    Vec2 position;
    // Its motion since the last frame.
    Vec2 delta;
};

} // namespace eng
