#include "game/movers/MoveAtRandomTimes.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/StepMotion.hpp"

namespace game {

void MoveAtRandomTimes::describe(eng::TypeBuilder<MoveAtRandomTimes>& t) {
    t.field("minX", &MoveAtRandomTimes::minX)
        .field("maxX", &MoveAtRandomTimes::maxX)
        .field("minY", &MoveAtRandomTimes::minY)
        .field("maxY", &MoveAtRandomTimes::maxY)
        .field("speed", &MoveAtRandomTimes::speed)
        .field("targetPosition", &MoveAtRandomTimes::targetPosition)
        .field("timeBtweenMovments", &MoveAtRandomTimes::timeBtweenMovments);
}

void MoveAtRandomTimes::Start() { targetPosition = GetRandomPosition(); }

void MoveAtRandomTimes::FixedUpdate() {
    if (LevelState::current().gameIsPaused) return;
    const eng::Vec3 at = transform().position();
    if (!StepMotion::samePlace(at, targetPosition)) {
        transform().setPosition(StepMotion::stepTowards(at, targetPosition, speed * eng::Time::deltaTime()));
    } else if (timeBtweenMovments <= 0.f) {
        targetPosition = GetRandomPosition();
        timeBtweenMovments = static_cast<float>(eng::Random::rangeInt(0, 4));
    } else {
        timeBtweenMovments -= eng::Time::deltaTime();
    }
}

eng::Vec3 MoveAtRandomTimes::GetRandomPosition() const {
    return StepMotion::randomPointIn(minX, maxX, minY, maxY, transform().position().z);
}

} // namespace game
