#include "engine/render/EffectComponents.hpp"

#include "engine/render/LineRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/reflect/ComponentRegistry.hpp"

namespace eng {

void registerEffectComponents() {
    // Registering twice would replace type records that live components point at.
    static const bool registered = [] {
        ComponentRegistry& registry = ComponentRegistry::global();
        registry.add<LineRenderer>("LineRenderer");
        registry.add<TrailRenderer>("TrailRenderer");
        registry.add<ParticleEffect>("ParticleEffect");
        return true;
    }();
    (void)registered;
}

} // namespace eng
