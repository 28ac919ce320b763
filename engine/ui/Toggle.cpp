#include "engine/ui/Toggle.hpp"

#include "engine/core/GameObject.hpp"

namespace eng {

void Toggle::Awake() {
    Selectable::Awake();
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
