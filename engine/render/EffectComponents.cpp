/*
 * Registers the effect components under the names scene files use; a repeated call changes
 * nothing, because the registry skips a name already held by the same type.
 */
#include "engine/render/EffectComponents.hpp"

#include "engine/render/LineRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/reflect/ComponentRegistry.hpp"

namespace eng {

void registerEffectComponents() {
    ComponentRegistry& registry = ComponentRegistry::global();
    registry.add<LineRenderer>("LineRenderer");
    registry.add<TrailRenderer>("TrailRenderer");
    registry.add<ParticleEffect>("ParticleEffect");
}

} // namespace eng
