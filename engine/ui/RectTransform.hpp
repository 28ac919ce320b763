#pragma once
#include "engine/anim/Anchored.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {

// The box of an interface element inside its parent's box. The anchors are shares of the
// parent (0..1 from its bottom-left corner): equal anchors pin the element to one point,
// spread anchors stretch it with the parent. `sizeDelta` adds to the span between the
// anchors and `anchoredPosition` moves the pivot away from the anchors' point, both in
// reference pixels of the canvas. The object's own scale (and any parent's) scales the
// box about its pivot, so an animated panel grows with everything on it. Code moves an
// element through its anchored position, never through the transform.
class RectTransform : public Component, public Anchored {
public:
    static void describe(TypeBuilder<RectTransform>& t);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const override { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 v) { anchorMin_ = v; }
    void setAnchorMax(Vec2 v) { anchorMax_ = v; }
    // Both anchors at once.
    void setAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max; }
    void setPivot(Vec2 v) { pivot_ = v; }
    void setAnchoredPosition(Vec2 v) override { anchoredPosition_ = v; }
    void setSizeDelta(Vec2 v) { sizeDelta_ = v; }

    // The element's box on the screen, in pixels from the bottom-left corner.
    ScreenRect screenRect() const;
    // Screen pixels per reference pixel inside this element (for its text size and its
    // children's offsets): the canvas scale times every scale from here to the canvas.
    Vec2 contentScale() const;
    // The pivot's place on the screen; setting it moves the element by its anchored position.
    Vec2 screenPosition() const;
    void setScreenPosition(Vec2 screenPoint);
    // A motion in screen pixels as a change of the anchored position.
    Vec2 screenToAnchored(Vec2 screenDelta) const;

    // A passing size factor about the pivot (a held button shrinks a little); 1 is none.
    void setPressScale(float factor) { pressScale_ = factor; }

private:
    // Where an element lies: its box, its pivot point and the pixels per reference pixel
    // inside it.
    struct Placement {
        ScreenRect rect;
        Vec2 pivotPoint;
        Vec2 scale;
    };
    Placement place() const;
    // The box this element is laid out in: the parent element, or the whole screen.
    Placement parentPlacement() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100.f, 100.f};
    float pressScale_ = 1.f;
};

} // namespace eng
