#include "engine/ui/DragEvents.hpp"

namespace eng {

void DragEvents::beginDrag(const PointerEventData& data) { fire(onBeginDrag, beginListeners_, data); }
void DragEvents::drag(const PointerEventData& data) { fire(onDrag, dragListeners_, data); }
void DragEvents::endDrag(const PointerEventData& data) { fire(onEndDrag, endListeners_, data); }

void DragEvents::fire(const EventBinding& binding, const std::vector<Listener>& listeners, const PointerEventData& data) {
    binding.invoke();
    // A copy, because a listener may add listeners.
    std::vector<Listener> calls = listeners;
    for (const Listener& l : calls) l(data);
}

} // namespace eng
