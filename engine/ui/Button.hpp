#pragma once
#include "engine/reflect/EventBinding.hpp"
#include "engine/ui/Selectable.hpp"

namespace eng {

// A push button: `onClick` fires when a finger that went down on the button is lifted
// over it again. While held, the button darkens and shrinks to `pressedScale` of its size.
class Button : public Selectable {
public:
    EventBinding onClick;
    float pressedScale = 0.95f;

    static void describe(TypeBuilder<Button>& t);

    void pointerClick(const PointerEventData& data) override;

protected:
    void pressedChanged() override;
};

} // namespace eng
