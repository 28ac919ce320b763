#include "game/movers/MoveAtRandomTimes.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/LineRenderer.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/StepMotion.hpp"

#include <algorithm>

namespace game {

void MoveAtRandomTimes::describe(eng::TypeBuilder<MoveAtRandomTimes>& t) {
    t.field("minX", &MoveAtRandomTimes::minX)
        .field("maxX", &MoveAtRandomTimes::maxX)
        .field("minY", &MoveAtRandomTimes::minY)
        .field("maxY", &MoveAtRandomTimes::maxY)
        .field("speed", &MoveAtRandomTimes::speed)
        .field("targetPosition", &MoveAtRandomTimes::targetPosition)
        .field("timeBtweenMovments", &MoveAtRandomTimes::timeBtweenMovments)
        .field("dashMark", &MoveAtRandomTimes::dashMark)
        .field("warningTime", &MoveAtRandomTimes::warningTime)
        .field("warningLeft", &MoveAtRandomTimes::warningLeft)
        .field("mark", &MoveAtRandomTimes::mark);
}

void MoveAtRandomTimes::Start() { announceDash(); }

void MoveAtRandomTimes::FixedUpdate() {
    if (LevelState::current().gameIsPaused) return;
    if (warning()) {
        // The warning ends on the step nearest its length, and the dash starts on that step.
        warningLeft -= eng::Time::deltaTime();
        if (warningLeft > 0.5f * eng::Time::deltaTime()) return;
        warningLeft = 0.f;
    }
    const eng::Vec3 at = transform().position();
    if (!StepMotion::samePlace(at, targetPosition)) {
        transform().setPosition(StepMotion::stepTowards(at, targetPosition, speed * eng::Time::deltaTime()));
        drawWay();
        if (StepMotion::samePlace(transform().position(), targetPosition)) removeMark();
    } else if (timeBtweenMovments <= warningTime) {
        announceDash();
        timeBtweenMovments = static_cast<float>(eng::Random::rangeInt(0, 4));
    } else {
        timeBtweenMovments -= eng::Time::deltaTime();
    }
}

eng::Vec3 MoveAtRandomTimes::GetRandomPosition() const {
    return StepMotion::randomPointIn(minX, maxX, minY, maxY, transform().position().z);
}

void MoveAtRandomTimes::announceDash() {
    targetPosition = GetRandomPosition();
    // The warning is the end of the rest; a rest shorter than the warning grows to it.
    warningLeft = std::max(timeBtweenMovments, warningTime);
    removeMark();
    if (!dashMark.empty()) mark = eng::SceneManager::instantiate(dashMark.name, targetPosition);
    drawWay();
}

void MoveAtRandomTimes::drawWay() {
    if (!mark) return;
    if (auto* way = mark->getComponent<eng::LineRenderer>()) {
        way->setPositionCount(2);
        way->setPosition(0, transform().position());
        way->setPosition(1, targetPosition);
    }
}

void MoveAtRandomTimes::removeMark() {
    if (mark) eng::SceneManager::destroy(mark.get());
    mark = {};
}

} // namespace game
