#include "engine/anim/AnimComponents.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/reflect/ComponentRegistry.hpp"

namespace eng {

void registerAnimComponents() {
    // Registering twice would replace type records that live components point at.
    static const bool registered = [] {
        ComponentRegistry::global().add<Animator>("Animator");
        return true;
    }();
    (void)registered;
}

} // namespace eng
