#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/render/RenderContext.hpp"

#include <string>

namespace eng {

// Immediate-mode buttons for a component's OnGUI (a developer overlay), drawn above the
// world and every canvas. Their rectangles are in screen pixels from the TOP-left corner,
// y down, unlike everything else in the game. The interface system runs the OnGUI pass
// once a frame; a tap on an overlay button never reaches the canvas beneath it.
class GuiOverlay {
public:
    // Draws a button with a centred label; true on the frame a tap that went down on it
    // is lifted over it.
    static bool button(ScreenRect rectFromTopLeft, const std::string& label);

    // The interface system's side: this frame's pointer, ...
    static void notePointer(bool down, bool up, Vec2 position);
    // ... then one OnGUI pass between these (without a context, buttons only hear taps) ...
    static void beginPass(RenderContext* ctx);
    static void endPass();
    // ... and whether a point lies on a button of the last pass.
    static bool covers(Vec2 screenPoint);
    // Forgets everything (a new scene).
    static void reset();
};

} // namespace eng
