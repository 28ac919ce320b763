#pragma once
#include "engine/core/Vec2.hpp"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame, in pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    // Motion since the last frame; positive y is up.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace eng
