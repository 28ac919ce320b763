/*
 * Hit-tests and draws the overlay's buttons during a pass, with one static state shared by all the
 * calls. notePointer records the finger first, button then answers from that record while listing
 * its rectangle, and endPass publishes the list that covers reads. A point is therefore tested
 * against the last finished pass, not the one under way.
 */
#include "engine/ui/GuiOverlay.hpp"

#include "engine/device/Screen.hpp"
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
struct OverlayState {
    RenderContext* ctx = nullptr;
    Vec2 position;
    Vec2 pressPosition;
    bool held = false;
    bool released = false; // lifted this frame, not yet reported by a pass
    std::vector<ScreenRect> drawing;
    std::vector<ScreenRect> drawn;
};
OverlayState& state() {
    static OverlayState s;
    return s;
}

constexpr Color kFace{0.10f, 0.11f, 0.16f, 0.85f};
constexpr Color kFaceHeld{0.22f, 0.24f, 0.34f, 0.92f};
constexpr Color kEdge{1.f, 1.f, 1.f, 0.55f};

void drawFrame(RenderContext& ctx, const ScreenRect& r, bool held, const std::string& label) {
    ctx.fillRect(r, held ? kFaceHeld : kFace);
    const float e = 2.f;
    ctx.fillRect({r.x, r.y, r.w, e}, kEdge);
    ctx.fillRect({r.x, r.y + r.h - e, r.w, e}, kEdge);
    ctx.fillRect({r.x, r.y, e, r.h}, kEdge);
    ctx.fillRect({r.x + r.w - e, r.y, e, r.h}, kEdge);
    int size = static_cast<int>(std::clamp(r.h * 0.3f, 12.f, 36.f));
    ctx.drawText(label, Text::defaultFont, size, Color::white(), r);
}
} // namespace

bool GuiOverlay::button(ScreenRect rectFromTopLeft, const std::string& label) {
    OverlayState& s = state();
    ScreenRect r = rectFromTopLeft;
    // Flips y to count from the bottom edge: on a screen 1080 high, a button at y 20 and 100 high
    // gets 1080 - 120 = 960.
    r.y = static_cast<float>(Screen::height()) - (rectFromTopLeft.y + rectFromTopLeft.h);
    s.drawing.push_back(r);
    // notePointer clears held on the lift, so released keeps the press alive for the pass that has
    // to report the tap.
    bool pressedHere = (s.held || s.released) && r.contains(s.pressPosition);
    if (s.ctx) drawFrame(*s.ctx, r, pressedHere && s.held && r.contains(s.position), label);
    return s.released && pressedHere && r.contains(s.position);
}

void GuiOverlay::notePointer(bool down, bool up, Vec2 position) {
    OverlayState& s = state();
    if (down) s.pressPosition = position;
    if (down) s.held = true;
    if (up) s.held = false;
    s.released = up;
    s.position = position;
}

void GuiOverlay::beginPass(RenderContext* ctx) {
    OverlayState& s = state();
    s.ctx = ctx;
    s.drawing.clear();
}

void GuiOverlay::endPass() {
    OverlayState& s = state();
    s.ctx = nullptr;
    s.released = false; // a tap is reported by one pass only
    // The older list lands in drawing, where the next beginPass clears it.
    s.drawn.swap(s.drawing);
}

bool GuiOverlay::covers(Vec2 screenPoint) {
    const auto& drawn = state().drawn;
    return std::any_of(drawn.begin(), drawn.end(), [&](const ScreenRect& r) { return r.contains(screenPoint); });
}

void GuiOverlay::reset() { state() = OverlayState{}; }

} // namespace eng
