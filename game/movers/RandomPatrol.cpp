#include "game/movers/RandomPatrol.hpp"

#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/StepMotion.hpp"

namespace game {

void RandomPatrol::describe(eng::TypeBuilder<RandomPatrol>& t) {
    t.field("minX", &RandomPatrol::minX)
        .field("maxX", &RandomPatrol::maxX)
        .field("minY", &RandomPatrol::minY)
        .field("maxY", &RandomPatrol::maxY)
        .field("targetPosition", &RandomPatrol::targetPosition)
        .field("speed", &RandomPatrol::speed)
        .field("StopMoving", &RandomPatrol::StopMoving)
        .operation("setStopMoving", &RandomPatrol::setStopMoving);
}

void RandomPatrol::Start() {
    StopMoving = false;
    targetPosition = GetRandomPoosition();
}

void RandomPatrol::FixedUpdate() {
    if (LevelState::current().gameIsPaused || StopMoving) return;
    const eng::Vec3 at = transform().position();
    if (!StepMotion::samePlace(at, targetPosition))
        transform().setPosition(StepMotion::stepTowards(at, targetPosition, speed * eng::Time::deltaTime()));
    else
        targetPosition = GetRandomPoosition();
}

eng::Vec3 RandomPatrol::GetRandomPoosition() const {
    return StepMotion::randomPointIn(minX, maxX, minY, maxY, transform().position().z);
}

void RandomPatrol::setStopMoving(bool status) { StopMoving = status; }

} // namespace game
