#include "engine/ui/DragEvents.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace eng {

void DragEvents::describe(TypeBuilder<DragEvents>& t) {
    t.field("onBeginDrag", &DragEvents::onBeginDrag)
        .field("onDrag", &DragEvents::onDrag)
        .field("onEndDrag", &DragEvents::onEndDrag);
}

void DragEvents::beginDrag(const PointerEventData& data) { fire(onBeginDrag, beginListeners_, data); }
void DragEvents::drag(const PointerEventData& data) { fire(onDrag, dragListeners_, data); }
void DragEvents::endDrag(const PointerEventData& data) { fire(onEndDrag, endListeners_, data); }

void DragEvents::fire(const EventBinding& binding, const std::vector<Listener>& listeners, const PointerEventData& data) {
    binding.invoke();
    // A copy, because a listener may add listeners.
    std::vector<Listener> calls = listeners;
    // A listener added by the binding is already in the copy and runs now; one added during this
    // loop waits for the next event.
    for (const Listener& l : calls) l(data);
}

} // namespace eng
