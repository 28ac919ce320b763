#pragma once

namespace eng {

class RenderContext;

// A small line at the top of the screen while the progress store cannot save: the player
// knows that what is won now is kept only until the game closes, unless saving recovers.
class SaveNotice {
public:
    static constexpr const char* kText = "Progress cannot be saved yet";

    static void draw(RenderContext& ctx);
};

} // namespace eng
