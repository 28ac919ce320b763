#pragma once
#include <string>

namespace eng {

class RenderContext;

// A small line at the top of the screen about the progress store: that it cannot be read or
// saved yet (what is won now is kept only until the game closes, unless the store recovers),
// or that a damaged file was moved aside and where its copy is.
class SaveNotice {
public:
    static void draw(RenderContext& ctx, const std::string& text);
};

} // namespace eng
