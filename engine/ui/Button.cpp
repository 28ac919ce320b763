/*
 * Turns the base class's click and press callbacks into the bound event and a change of scale.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace eng {

void Button::describe(TypeBuilder<Button>& t) {
    describeSelectable(t);
    t.field("pressedScale", &Button::pressedScale).field("onClick", &Button::onClick);
}

void Button::pointerClick(const PointerEventData&) { onClick.invoke(); }

void Button::pressedChanged() {
    // A release passes 1 to restore full size; without a RectTransform nothing is scaled.
    if (RectTransform* rt = getComponent<RectTransform>()) rt->setPressScale(isPressed() ? pressedScale : 1.f);
}

} // namespace eng
