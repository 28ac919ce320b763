/*
 * Multiplies a graphic's own colour by its control's tint at drawing time, leaving the stored
 * colour unchanged; without a control that colour is used as is.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"

namespace eng {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

void Graphic::setTintedBy(Selectable* control) { tintedBy_ = control; }

Color Graphic::drawColor() const {
    const Selectable* control = tintedBy_.get();
    return control ? color * control->tint() : color;
}

} // namespace eng
