/*
 * Turns a pointer position or a number into a value within a range and shows it by moving the fill
 * and the handle. Pointer input goes through followPointer() to setValue(), which adds the change
 * event to what setValueWithoutNotify() does. Both store the value by way of constrained() and
 * then call placeVisuals(), so the visuals follow each such change.
 */
#include "engine/ui/Slider.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void Slider::describe(TypeBuilder<Slider>& t) {
    describeSelectable(t);
    t.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("value", &Slider::value_)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .field("onValueChanged", &Slider::onValueChanged)
        .operation("setValue", &Slider::setValue);
}

void Slider::Awake() {
    Selectable::Awake();
    // The loaded value may lie outside the range; it is corrected here without firing the event.
    value_ = constrained(value_);
    placeVisuals();
}

void Slider::pointerDown(const PointerEventData& data) {
    Selectable::pointerDown(data);
    followPointer(data.position);
}

void Slider::drag(const PointerEventData& data) { followPointer(data.position); }

void Slider::setValue(float value) {
    float old = value_;
    setValueWithoutNotify(value);
    // Compared after constraining: with wholeNumbers, going from 2 to 2.3 rounds back to 2 and
    // fires nothing.
    if (value_ == old) return;
    onValueChanged.invoke(Argument::of(value_));
}

void Slider::setValueWithoutNotify(float value) {
    value_ = constrained(value);
    placeVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 down to 0, the value 2.5
    // gives 0.75.
    if (maxValue == minValue) return 0.f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

float Slider::constrained(float value) const {
    // std::clamp needs its bounds in order, and minValue may be the larger one.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float v = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::placeVisuals() {
    float share = normalizedValue();
    // Only the anchors move, so the size and offset set on the fill and the handle are kept.
    if (RectTransform* fill = fillRect.get()) fill->setAnchors({0.f, 0.f}, {share, 1.f});
    if (RectTransform* handle = handleRect.get()) handle->setAnchors({share, 0.f}, {share, 1.f});
}

void Slider::followPointer(Vec2 screenPoint) {
    // The track is the parent box of the handle (or of the fill): its ends are where the
    // handle's centre goes at the ends of the range.
    const RectTransform* moving = handleRect ? handleRect.get() : fillRect.get();
    // Without a moving part or a parent for it, the slider's own box serves as the track.
    const GameObject* trackObject = moving && moving->gameObject().parent() ? moving->gameObject().parent() : &gameObject();
    const RectTransform* track = trackObject->getComponent<RectTransform>();
    if (!track) return;
    ScreenRect r = track->screenRect();
    if (r.w <= 0.f) return;
    float share = std::clamp((screenPoint.x - r.x) / r.w, 0.f, 1.f);
    // On a track from x 100 with width 200, a finger at 150 gives share 0.25, which is 2.5 in a
    // range of 0 to 10.
    setValue(minValue + (maxValue - minValue) * share);
}

} // namespace eng
