#pragma once
#include "engine/core/Handle.hpp"
#include "engine/core/SceneSystem.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/ui/PointerEventData.hpp"

#include <optional>
#include <string>
#include <vector>

namespace eng {

class Canvas;
class GameObject;
class Graphic;
class InputField;
class PointerHandler;
class Scene;

// The scene's interface: it hears the pointer at the start of each frame and routes taps
// and drags to the controls, and it draws the canvases over the world.
//
// A press hits the topmost graphic under the finger that catches taps (canvases with a
// higher sorting order first, then later siblings before earlier ones, children before
// their parents), among what is active and inside every scroll viewport around it. The
// nearest control at or above the graphic takes the tap; the nearest drag handler takes
// the gesture once the finger has moved `dragThreshold` pixels, and a control that does
// not drag by itself then loses its click. A click fires on release when the finger is
// still over the same control. Typed text goes to the focused input field.
class UiSystem : public SceneSystem {
public:
    static constexpr float dragThreshold = 10.f;

    explicit UiSystem(Scene& scene);

    void afterInput() override;
    // Every active canvas in sorting order, each element after its parent and a later
    // sibling over an earlier one; then the OnGUI overlay buttons on top.
    void drawOverlay(RenderContext& ctx) override;

    // True while the pointer is over something of the interface that catches taps (world
    // input ignores such taps). Tested when asked, so frames nobody asks cost nothing.
    bool pointerOverUi() const;
    // The screen box of the interface element at this path (whether or not it shows), or
    // nothing when there is no such element.
    std::optional<ScreenRect> rectOf(const std::string& path) const;
    // The topmost graphic that catches taps at a screen point, or nullptr.
    Graphic* raycast(Vec2 screenPoint) const;

    // The input field being edited, or nullptr.
    InputField* focusedField() const;
    // An input field took the focus; the one that had it stops editing.
    void focusChanged(InputField* field);

private:
    // A graphic to draw, with its box and the viewport it is clipped to.
    struct Visible {
        Graphic* graphic;
        ScreenRect rect;
        std::optional<ScreenRect> clip;
    };
    std::vector<Canvas*> canvasesInOrder() const;
    std::vector<Visible> visibleGraphics() const;
    void collect(GameObject& object, std::optional<ScreenRect> clip, std::vector<Visible>& out) const;

    void runOverlayPass(RenderContext* ctx);
    void press(Vec2 position);
    void move(Vec2 position);
    void release(Vec2 position, bool canceled);
    PointerEventData eventAt(Vec2 position) const;
    void deliverTyping();

    Scene& scene_;
    bool held_ = false;
    bool dragging_ = false;
    Vec2 pressPosition_;
    Vec2 lastPosition_;
    Handle<PointerHandler> pressTarget_;
    Handle<PointerHandler> dragTarget_;
    Handle<InputField> focused_;
    bool overlayPending_ = false; // this frame's OnGUI pass has not run yet
};

} // namespace eng
