#include "engine/ui/Button.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace eng {

void Button::pointerClick(const PointerEventData&) { onClick.invoke(); }

void Button::pressedChanged() {
    if (RectTransform* rt = getComponent<RectTransform>()) rt->setPressScale(isPressed() ? pressedScale : 1.f);
}

} // namespace eng
