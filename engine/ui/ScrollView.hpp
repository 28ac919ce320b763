#pragma once
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/ui/PointerHandler.hpp"
#include "engine/ui/RectTransform.hpp"

namespace eng {

// A window (`viewport`, by default the scroll view's own box) onto a larger `content`
// that the finger drags along the `vertical` and/or `horizontal` axis. Everything under
// the scroll view is clipped to the viewport. Released with speed, the content glides on
// and slows down (`decelerationRate` is the share of speed kept after a second); pulled
// past an end it stretches less than the finger moved and springs back in about
// `elasticity` seconds. Scrolling runs on real time, so it works in a paused game.
class ScrollView : public PointerHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;

    static void describe(TypeBuilder<ScrollView>& t);

    bool handlesDrag() const override { return true; }
    void beginDrag(const PointerEventData& data) override;
    void drag(const PointerEventData& data) override;
    void endDrag(const PointerEventData& data) override;
    void OnDisable() override;
    void LateUpdate() override;

    // Puts the top of the content at the top of the viewport and stops any glide.
    void scrollToTop();
    // The box that clips the content, on the screen.
    ScreenRect viewportRect() const;
    // The content's current speed in reference pixels per second.
    Vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }

private:
    // How far the content must move (in its anchored units) to close any gap between its
    // edges and the viewport's, when it sits at `position`.
    Vec2 boundsOffset(Vec2 position) const;
    Vec2 viewportSize() const;
    void moveContent(Vec2 position);

    Vec2 velocity_;
    Vec2 dragStartContent_;
    Vec2 pressPosition_;
    Vec2 lastContent_;
    bool dragging_ = false;
};

} // namespace eng
