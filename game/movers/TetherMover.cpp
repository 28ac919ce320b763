#include "game/movers/TetherMover.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/LineRenderer.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/StepMotion.hpp"

namespace game {

void TetherMover::Start() { line = gameObject().getComponent<eng::LineRenderer>(); }

void TetherMover::FixedUpdate() {
    if (LevelState::current().gameIsPaused) return;
    if (line) line->setPositionCount(2);
    if (!otherObject) return;
    const eng::Vec3 at = transform().position();
    const eng::Vec3 other = otherObject->transform().position();
    if (line) {
        line->setPosition(0, at);
        line->setPosition(1, other);
    }
    const eng::Vec3 target{other.x, other.y, at.z};
    transform().setPosition(StepMotion::stepTowards(at, target, direction_ * speed * eng::Time::deltaTime()));
}

} // namespace game
