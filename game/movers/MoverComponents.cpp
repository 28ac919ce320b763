#include "game/movers/MoverComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/enemies/AngryJellyScript.hpp"
#include "game/bosses/BlackHoleBossBehavior.hpp"
#include "game/bosses/BossColorChange.hpp"
#include "game/bosses/BossMovment.hpp"
#include "game/bosses/BossShooting.hpp"
#include "game/bosses/HealthBarScript.hpp"
#include "game/bosses/IronManProjectileBehaviourScript.hpp"
#include "game/bosses/LaserCannonScript.hpp"
#include "game/bosses/LaserReloaderScript.hpp"
#include "game/bosses/LaserScript.hpp"
#include "game/enemies/MindControlGoo.hpp"
#include "game/movers/MoveAtRandomTimes.hpp"
#include "game/movers/MoveAwayBehavior.hpp"
#include "game/movers/MoveTowardsBehavior.hpp"
#include "game/movers/OrbitScript.hpp"
#include "game/props/PortalScript.hpp"
#include "game/movers/RandomPatrol.hpp"
#include "game/props/Shake.hpp"
#include "game/enemies/ShootingJellyScript.hpp"
#include "game/movers/TwoPointsPatrolScript.hpp"
#include "game/enemies/ZombieGooBehavourScript.hpp"
#include "game/enemies/electricGooScript.hpp"
#include "game/props/ignoreColliderAtStart.hpp"
#include "game/props/randomSkinGen.hpp"
#include "game/enemies/redJellyScript.hpp"
#include "game/props/selfDestroy.hpp"

namespace game {

void registerHazardComponents() {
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
