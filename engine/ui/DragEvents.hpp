#pragma once
#include "engine/reflect/EventBinding.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "engine/ui/PointerHandler.hpp"

#include <functional>
#include <vector>

namespace eng {

// Drags over an element (a page strip, a swipe area) as events: the start of a drag, each
// motion, and its end. A drag begins once the finger has moved a few pixels from where
// it went down on this element or on anything inside it that does not drag by itself.
// Scene files bind operations to the three events; a component on the same object can
// listen in code and receive the press position, the current position and the motion.
class DragEvents : public PointerHandler {
public:
    using Listener = std::function<void(const PointerEventData&)>;

    EventBinding onBeginDrag;
    EventBinding onDrag;
    EventBinding onEndDrag;

    static void describe(TypeBuilder<DragEvents>& t);

    void addBeginDragListener(Listener listener) { beginListeners_.push_back(std::move(listener)); }
    void addDragListener(Listener listener) { dragListeners_.push_back(std::move(listener)); }
    void addEndDragListener(Listener listener) { endListeners_.push_back(std::move(listener)); }

    bool handlesDrag() const override { return true; }
    void beginDrag(const PointerEventData& data) override;
    void drag(const PointerEventData& data) override;
    void endDrag(const PointerEventData& data) override;

private:
    static void fire(const EventBinding& binding, const std::vector<Listener>& listeners, const PointerEventData& data);

    std::vector<Listener> beginListeners_;
    std::vector<Listener> dragListeners_;
    std::vector<Listener> endListeners_;
};

} // namespace eng
