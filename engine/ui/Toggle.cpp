/*
 * Keeps an on/off state and its graphic in step: clicks and `setIsOn` share one path that stores
 * the state, updates the graphic and then fires the event.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace eng {

void Toggle::describe(TypeBuilder<Toggle>& t) {
    describeSelectable(t);
    t.field("isOn", &Toggle::isOn_)
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged)
        .operation("setIsOn", &Toggle::setIsOn);
}

void Toggle::Awake() {
    Selectable::Awake();
    // The `isOn` field is bound straight to the member, past the setters, so the graphic is
    // matched to it here.
    showGraphic();
}

void Toggle::pointerClick(const PointerEventData&) { setIsOn(!isOn_); }

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(Argument::of(on));
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::showGraphic() {
    if (GameObject* g = graphic.get()) g->setActive(isOn_);
}

} // namespace eng
