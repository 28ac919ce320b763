#pragma once
#include <string>

namespace eng {

// Typed text on its way to the focused input field. The platform layer (keyboard events
// or an input script) types; the interface's input field takes what arrived each frame.
class TextInput {
public:
    // Adds typed text (UTF-8).
    static void type(const std::string& text);
    // Everything typed since the last take, then forgets it.
    static std::string take();
    static void reset();
    // Whether an input field is taking text: a phone shows its keyboard only while one is.
    static void setEditing(bool editing);
    static bool editing();
};

} // namespace eng
