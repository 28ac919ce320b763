#pragma once
#include "engine/core/Handle.hpp"
#include "engine/reflect/Argument.hpp"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class GameObject;

// A designer-made connection from an event to an operation of a component:
// {"target": "Canvas", "call": "GameMaster.Restart", "arg": 1}.
struct Binding {
    std::string targetPath; // "" is the object that owns the event
    Handle<GameObject> target;
    std::string component;
    std::string operation;
    Argument argument; // Kind::None passes the event's own value, when it has one
};

// An event of a control (a button's click, a toggle's change): the bindings from the
// scene file, then the listeners added by code, called in that order.
class EventBinding {
public:
    std::vector<Binding> bindings;

    void addListener(std::function<void(const Argument&)> listener) { listeners_.push_back(std::move(listener)); }
    void addListener(std::function<void()> listener) {
        listeners_.push_back([l = std::move(listener)](const Argument&) { l(); });
    }
    void removeAllListeners() { listeners_.clear(); }
    // Calls every binding and listener; `value` is the event's own value (a toggle's state).
    void invoke(const Argument& value = {}) const;
    // "Component.operation" of every binding, for the state dump.
    std::vector<std::string> names() const;

private:
    std::vector<std::function<void(const Argument&)>> listeners_;
};

} // namespace eng
