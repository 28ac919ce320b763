#pragma once

namespace eng {

// The size of the game's screen (window or headless frame) in pixels.
class Screen {
public:
    static int width();
    static int height();
    static void setSize(int width, int height);
};

} // namespace eng
