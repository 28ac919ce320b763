#pragma once
#include "engine/reflect/EventBinding.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"

namespace eng {

// A value between `minValue` and `maxValue` (whole numbers only when `wholeNumbers`),
// chosen by pressing or dragging along the slider from left to right. `fillRect`
// stretches from the left end to the value and `handleRect` sits at the value; the
// pointer is measured along the box the handle (or else the fill) moves in.
// `onValueChanged` carries the new value and fires whenever the value changes, also when
// code sets it, and never when it stays the same.
class Slider : public Selectable {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    EventBinding onValueChanged;

    static void describe(TypeBuilder<Slider>& t);

    void Awake() override;
    bool handlesDrag() const override { return true; }
    void pointerDown(const PointerEventData& data) override;
    void drag(const PointerEventData& data) override;

    float value() const { return value_; }
    // Sets the value (kept in range and rounded as configured); the change event fires
    // when the result differs from the old value.
    void setValue(float value);
    // Sets the value quietly.
    void setValueWithoutNotify(float value);
    // The value as a share of the range, 0..1.
    float normalizedValue() const;

private:
    float constrained(float value) const;
    void placeVisuals();
    void followPointer(Vec2 screenPoint);

    float value_ = 0.f;
};

} // namespace eng
