#pragma once
#include "engine/core/GameObject.hpp"

namespace game {

// The component of type T on the named child of `object` (any state), or nullptr.
template <class T>
T* childComponent(const eng::GameObject& object, const char* child) {
    const eng::GameObject* part = object.findChild(child);
    return part ? part->getComponent<T>() : nullptr;
}

} // namespace game
