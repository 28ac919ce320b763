#pragma once
#include "engine/core/Component.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace eng {

// A component that hears the pointer through the interface. A tap goes to the nearest
// handler of presses at or above the element hit; a drag goes to the nearest handler of
// drags. A handler that is switched off is passed over; one that declines (a
// non-interactable control) swallows the tap.
class PointerHandler : public Component {
public:
    // Whether this component takes part in taps (down, up, click) and in drags at all.
    virtual bool handlesPress() const { return false; }
    virtual bool handlesDrag() const { return false; }
    // Whether it reacts right now; a handler that declines still takes the gesture.
    virtual bool acceptsPointer() const { return isActiveAndEnabled(); }

    virtual void pointerDown(const PointerEventData& /*data*/) {}
    // The finger left the screen, or a drag took the gesture over.
    virtual void pointerUp(const PointerEventData& /*data*/) {}
    // Released over the same control it went down on.
    virtual void pointerClick(const PointerEventData& /*data*/) {}
    virtual void beginDrag(const PointerEventData& /*data*/) {}
    virtual void drag(const PointerEventData& /*data*/) {}
    virtual void endDrag(const PointerEventData& /*data*/) {}
};

} // namespace eng
