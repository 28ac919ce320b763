#pragma once
#include <string>

namespace eng {

class RenderContext;

// What a window shows in place of a scene whose files are broken: that the game cannot go
// on, and the file and field at fault, so that a player can report it and a level designer
// fix it.
class ErrorScreen {
public:
    static constexpr const char* kTitle = "A game file is damaged";

    static void draw(RenderContext& ctx, const std::string& problem);
};

} // namespace eng
