#include "engine/ui/Selectable.hpp"

#include "engine/core/GameObject.hpp"

namespace eng {
namespace {
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.f};
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
} // namespace

void Selectable::Awake() {
    // The default stays out of the designer field, so a copy of this object tints its own
    // graphic rather than the original's.
    Graphic* g = targetGraphic ? targetGraphic.get() : getComponent<Graphic>();
    if (g) g->setTintedBy(this);
}

void Selectable::OnDisable() { setPressed(false); }

void Selectable::pointerDown(const PointerEventData&) { setPressed(true); }

void Selectable::pointerUp(const PointerEventData&) { setPressed(false); }

Color Selectable::tint() const {
    if (!interactable) return kDisabledTint;
    return pressed_ ? kPressedTint : Color::white();
}

void Selectable::setPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    pressedChanged();
}

} // namespace eng
