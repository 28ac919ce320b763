/*
 * Registers Animator by name, so it can be created from data.
 */
#include "engine/anim/AnimComponents.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/reflect/ComponentRegistry.hpp"

namespace eng {

void registerAnimComponents() {
    ComponentRegistry::global().add<Animator>("Animator");
}

} // namespace eng
