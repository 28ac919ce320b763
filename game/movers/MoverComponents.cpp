#include "game/movers/MoverComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/movers/MoveAtRandomTimes.hpp"
#include "game/movers/MoveAwayBehavior.hpp"
#include "game/movers/MoveTowardsBehavior.hpp"
#include "game/movers/OrbitScript.hpp"
#include "game/movers/RandomPatrol.hpp"
#include "game/movers/TwoPointsPatrolScript.hpp"

namespace game {

void registerMoverComponents() {
    auto& r = eng::ComponentRegistry::global();
    r.add<RandomPatrol>("RandomPatrol");
    r.add<MoveAtRandomTimes>("MoveAtRandomTimes");
    r.add<MoveAwayBehavior>("MoveAwayBehavior");
    r.add<MoveTowardsBehavior>("MoveTowardsBehavior");
    r.add<OrbitScript>("OrbitScript");
    r.add<TwoPointsPatrolScript>("TwoPointsPatrolScript");
}

} // namespace game
