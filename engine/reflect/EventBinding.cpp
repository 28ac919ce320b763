/*
 * Carries an event out to the operations its bindings name, found through each component's type
 * record, then to the listeners added by code.
 */
#include "engine/reflect/EventBinding.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/reflect/TypeInfo.hpp"

namespace eng {

void EventBinding::invoke(const Argument& value) const {
    // Copies, because a call may load a scene or rebind this very event.
    auto calls = bindings;
    auto listeners = listeners_;
    for (const Binding& b : calls) {
        GameObject* target = b.target.get();
        if (!target) continue;
        bool called = false;
        for (Component* c : target->components()) {
            if (c->typeName() != b.component) continue;
            const OperationInfo* op = c->typeInfo()->operation(b.operation);
            if (!op) break;
            // A binding's own argument wins over the event's value: one holding 1 sends 1 whatever
            // the control reports.
            op->call(*c, b.argument.kind == Argument::Kind::None ? value : b.argument);
            called = true;
            // Stops at the first component of that type name, so the list is not walked on after a
            // call that may have changed it.
            break;
        }
        if (!called) Log::write("binding " + b.component + "." + b.operation + " found nothing on " + target->name());
    }
    for (const auto& l : listeners) l(value);
}

std::vector<std::string> EventBinding::names() const {
    std::vector<std::string> out;
    for (const Binding& b : bindings) out.push_back(b.component + "." + b.operation);
    return out;
}

} // namespace eng
