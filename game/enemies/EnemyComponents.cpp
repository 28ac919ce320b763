#include "game/enemies/EnemyComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/enemies/AngryJellyScript.hpp"
#include "game/enemies/HunterPrey.hpp"
#include "game/enemies/MindControlGoo.hpp"
#include "game/enemies/ShootingJellyScript.hpp"
#include "game/enemies/ThreatArea.hpp"
#include "game/enemies/ZombieGooBehavourScript.hpp"
#include "game/enemies/electricGooScript.hpp"
#include "game/enemies/redJellyScript.hpp"

namespace game {

void registerEnemyComponents() {
    auto& r = eng::ComponentRegistry::global();
    r.add<MindControlGoo>("MindControlGoo");
    r.add<ZombieGooBehavourScript>("ZombieGooBehavourScript");
    r.add<electricGooScript>("electricGooScript");
    r.add<AngryJellyScript>("AngryJellyScript");
    r.add<ShootingJellyScript>("ShootingJellyScript");
    r.add<redJellyScript>("redJellyScript");
    r.add<ThreatArea>("ThreatArea");
    r.add<HunterPrey>("HunterPrey");
}

} // namespace game
