#include "game/hazards/HazardComponents.hpp"

#include "engine/scene_io/ComponentRegistry.hpp"
#include "game/hazards/HealthBarScript.hpp"
#include "game/hazards/IronManProjectileBehaviourScript.hpp"

namespace game {

void registerHazardComponents() {
    auto& r = eng::ComponentRegistry::global();
    // Bosses.
    r.add<HealthBarScript>("HealthBarScript");
    r.add<IronManProjectileBehaviourScript>("IronManProjectileBehaviourScript");
}

} // namespace game
