#include "game/bosses/BossComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/bosses/BlackHoleBossBehavior.hpp"
#include "game/bosses/BossColorChange.hpp"
#include "game/bosses/BossDeathShow.hpp"
#include "game/bosses/BossMovment.hpp"
#include "game/bosses/BossPhases.hpp"
#include "game/bosses/BossShooting.hpp"
#include "game/bosses/HealthBarScript.hpp"
#include "game/bosses/IronManProjectileBehaviourScript.hpp"
#include "game/bosses/LaserCannonScript.hpp"
#include "game/bosses/LaserReloaderScript.hpp"
#include "game/bosses/LaserScript.hpp"

namespace game {

void registerBossComponents() {
    auto& r = eng::ComponentRegistry::global();
    r.add<HealthBarScript>("HealthBarScript");
    r.add<BossMovment>("BossMovment");
    r.add<BossShooting>("BossShooting");
    r.add<BossPhases>("BossPhases");
    r.add<BossDeathShow>("BossDeathShow");
    r.add<BossColorChange>("BossColorChange");
    r.add<IronManProjectileBehaviourScript>("IronManProjectileBehaviourScript");
    r.add<BlackHoleBossBehavior>("BlackHoleBossBehavior");
    r.add<LaserCannonScript>("LaserCannonScript");
    r.add<LaserReloaderScript>("LaserReloaderScript");
    r.add<LaserScript>("LaserScript");
}

} // namespace game
