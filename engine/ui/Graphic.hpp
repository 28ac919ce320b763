#pragma once
#include "engine/anim/Tintable.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {

class RectTransform;
class Selectable;

// Something the interface draws in an element's box (an image, a text). A graphic with
// `raycastTarget` catches taps: the topmost one under the finger decides what is hit,
// and it hides whatever lies beneath, even when it is fully transparent.
class Graphic : public Component, public Tintable {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Animations tint a graphic through its colour.
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    // Draws into `rect`, the element's box on the screen.
    virtual void draw(RenderContext& ctx, const ScreenRect& rect) = 0;

    RectTransform* rectTransform() const;
    // The colour as drawn: the own colour times the look of the control using it.
    Color drawColor() const;
    // The control whose pressed or disabled look tints this graphic.
    void setTintedBy(Selectable* control);

protected:
    template <class T>
    static void describeGraphic(TypeBuilder<T>& t) {
        t.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
    }

private:
    Handle<Selectable> tintedBy_;
};

} // namespace eng
