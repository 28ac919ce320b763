/*
 * Runs the registration functions of the engine's modules one after another, with the two sets of
 * dump keys placed between them. The order is part of the behaviour: render dump keys must stay
 * ahead of the interface's, so add new calls without swapping those two.
 */
#include "engine/app/EngineComponents.hpp"

#include "engine/anim/AnimComponents.hpp"
#include "engine/audio/AudioComponents.hpp"
#include "engine/inspect/RenderDumpKeys.hpp"
#include "engine/inspect/UiDumpKeys.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/render/EffectComponents.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/ui/UiComponents.hpp"

namespace eng {

void registerEngineComponents() {
    registerRenderComponents();
    // Before the interface's, so that its own element rectangles take precedence.
    registerRenderDumpKeys();
    registerEffectComponents();
    registerPhysicsComponents();
    registerUiComponents();
    registerUiDumpKeys();
    registerAnimComponents();
    registerAudioComponents();
}

} // namespace eng
