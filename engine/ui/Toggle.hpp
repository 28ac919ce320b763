#pragma once
#include "engine/reflect/EventBinding.hpp"
#include "engine/ui/Selectable.hpp"

namespace eng {

class GameObject;

// An on/off switch. A tap flips it; `graphic` (a check mark) is shown while it is on.
// `onValueChanged` carries the new state and fires whenever the state changes, also when
// code sets it, and never when the state stays the same.
class Toggle : public Selectable {
public:
    Handle<GameObject> graphic;
    EventBinding onValueChanged;

    static void describe(TypeBuilder<Toggle>& t);

    void Awake() override;
    void pointerClick(const PointerEventData& data) override;

    bool isOn() const { return isOn_; }
    // Sets the state; the change event fires when it differs from the old one.
    void setIsOn(bool on);
    // Sets the state quietly.
    void setIsOnWithoutNotify(bool on);

private:
    void showGraphic();

    bool isOn_ = false;
};

} // namespace eng
