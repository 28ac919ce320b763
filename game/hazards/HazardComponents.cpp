#include "game/hazards/HazardComponents.hpp"

#include "engine/scene_io/ComponentRegistry.hpp"
#include "game/hazards/BossColorChange.hpp"
#include "game/hazards/BossMovment.hpp"
#include "game/hazards/BossShooting.hpp"
#include "game/hazards/HealthBarScript.hpp"
#include "game/hazards/IronManProjectileBehaviourScript.hpp"
#include "game/hazards/MoveAtRandomTimes.hpp"
#include "game/hazards/MoveAwayBehavior.hpp"
#include "game/hazards/MoveTowardsBehavior.hpp"
#include "game/hazards/OrbitScript.hpp"
#include "game/hazards/RandomPatrol.hpp"

namespace game {

void registerHazardComponents() {
    auto& r = eng::ComponentRegistry::global();
    // Movers.
    r.add<RandomPatrol>("RandomPatrol");
    r.add<MoveAtRandomTimes>("MoveAtRandomTimes");
    r.add<MoveAwayBehavior>("MoveAwayBehavior");
    r.add<MoveTowardsBehavior>("MoveTowardsBehavior");
    r.add<OrbitScript>("OrbitScript");
    // Bosses.
    r.add<HealthBarScript>("HealthBarScript");
    r.add<BossMovment>("BossMovment");
    r.add<BossShooting>("BossShooting");
    r.add<BossColorChange>("BossColorChange");
    r.add<IronManProjectileBehaviourScript>("IronManProjectileBehaviourScript");
}

} // namespace game
