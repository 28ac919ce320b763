/*
 * Ties component classes to text names in the engine's global registry, so that objects described
 * by name can be given the matching class. All of it happens in one function, and each class needs
 * both its include above and its own `add` call.
 */
#include "game/hazards/HazardComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/hazards/AngryJellyScript.hpp"
#include "game/hazards/BlackHoleBossBehavior.hpp"
#include "game/hazards/BossColorChange.hpp"
#include "game/hazards/BossMovment.hpp"
#include "game/hazards/BossShooting.hpp"
#include "game/hazards/HealthBarScript.hpp"
#include "game/hazards/IronManProjectileBehaviourScript.hpp"
#include "game/hazards/LaserCannonScript.hpp"
#include "game/hazards/LaserReloaderScript.hpp"
#include "game/hazards/LaserScript.hpp"
#include "game/hazards/MindControlGoo.hpp"
#include "game/hazards/MoveAtRandomTimes.hpp"
#include "game/hazards/MoveAwayBehavior.hpp"
#include "game/hazards/MoveTowardsBehavior.hpp"
#include "game/hazards/OrbitScript.hpp"
#include "game/hazards/PortalScript.hpp"
#include "game/hazards/RandomPatrol.hpp"
#include "game/hazards/Shake.hpp"
#include "game/hazards/ShootingJellyScript.hpp"
#include "game/hazards/TwoPointsPatrolScript.hpp"
#include "game/hazards/ZombieGooBehavourScript.hpp"
#include "game/hazards/electricGooScript.hpp"
#include "game/hazards/ignoreColliderAtStart.hpp"
#include "game/hazards/randomSkinGen.hpp"
#include "game/hazards/redJellyScript.hpp"
#include "game/hazards/selfDestroy.hpp"

namespace game {

// The string, not the class name, is what scene data has to match. A class can be renamed freely
// while its string stays, but changing a string cuts off every scene that still uses the old one.
void registerHazardComponents() {
    // Held by reference, so the entries land in the shared registry and not in a local copy.
    auto& r = eng::ComponentRegistry::global();
    // Movers.
    r.add<RandomPatrol>("RandomPatrol");
    r.add<MoveAtRandomTimes>("MoveAtRandomTimes");
    r.add<MoveAwayBehavior>("MoveAwayBehavior");
    r.add<MoveTowardsBehavior>("MoveTowardsBehavior");
    r.add<OrbitScript>("OrbitScript");
    // Enemy goo.
    r.add<TwoPointsPatrolScript>("TwoPointsPatrolScript");
    r.add<MindControlGoo>("MindControlGoo");
    r.add<ZombieGooBehavourScript>("ZombieGooBehavourScript");
    // The small first letter is part of the name, as it is for several entries below.
    r.add<electricGooScript>("electricGooScript");
    // Jellies.
    r.add<AngryJellyScript>("AngryJellyScript");
    r.add<ShootingJellyScript>("ShootingJellyScript");
    r.add<redJellyScript>("redJellyScript");
    // Portals and level props.
    r.add<PortalScript>("PortalScript");
    r.add<randomSkinGen>("randomSkinGen");
    r.add<selfDestroy>("selfDestroy");
    r.add<Shake>("Shake");
    r.add<ignoreColliderAtStart>("ignoreColliderAtStart");
    // Bosses.
    r.add<HealthBarScript>("HealthBarScript");
    // The spelling is part of the name as well, so it has to stay as scenes write it.
    r.add<BossMovment>("BossMovment");
    r.add<BossShooting>("BossShooting");
    r.add<BossColorChange>("BossColorChange");
    r.add<IronManProjectileBehaviourScript>("IronManProjectileBehaviourScript");
    r.add<BlackHoleBossBehavior>("BlackHoleBossBehavior");
    // Laser cannons.
    r.add<LaserCannonScript>("LaserCannonScript");
    r.add<LaserReloaderScript>("LaserReloaderScript");
    r.add<LaserScript>("LaserScript");
}

} // namespace game
