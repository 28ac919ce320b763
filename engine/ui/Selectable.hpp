#pragma once
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace eng {

// The common part of the controls the player taps (buttons, toggles, sliders, input
// fields): the `interactable` flag and the look of `targetGraphic` (by default the
// graphic on the same object), darker while held and faded while not interactable.
// A control that is not interactable still catches the tap, so nothing beneath it fires.
class Selectable : public PointerHandler {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;

    void Awake() override;
    void OnDisable() override;

    bool handlesPress() const override { return true; }
    bool acceptsPointer() const override { return interactable && isActiveAndEnabled(); }
    void pointerDown(const PointerEventData& data) override;
    void pointerUp(const PointerEventData& data) override;

    // Held down by the finger right now.
    bool isPressed() const { return pressed_; }
    // The colour factor of the control's look: pressed, disabled or neither.
    Color tint() const;

protected:
    template <class T>
    static void describeSelectable(TypeBuilder<T>& t) {
        t.field("interactable", &Selectable::interactable).field("targetGraphic", &Selectable::targetGraphic);
    }
    // Called when the finger goes down on the control or leaves it.
    virtual void pressedChanged() {}

private:
    void setPressed(bool pressed);

    bool pressed_ = false;
};

} // namespace eng
