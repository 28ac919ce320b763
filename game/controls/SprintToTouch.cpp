#include "game/controls/SprintToTouch.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/GooTouch.hpp"
#include "game/level/LevelState.hpp"
#include "game/play/GameMaster.hpp"

namespace game {

void SprintToTouch::describe(eng::TypeBuilder<SprintToTouch>& t) { t.field("speed", &SprintToTouch::speed); }

void SprintToTouch::Start() { col = gameObject().getComponent<eng::Collider2D>(); }

void SprintToTouch::FixedUpdate() {
    if (LevelState::current().gameIsPaused || eng::Input::touchCount() == 0) return;
    const eng::Touch touch = eng::Input::getTouch(0);
    const eng::Vec2 point = GooTouch::worldPoint(touch.position);
    switch (touch.phase) {
    case eng::TouchPhase::Began:
        if (!col || GooTouch::colliderAt(point) != col.get()) stepToward(point);
        break;
    case eng::TouchPhase::Moved:
    case eng::TouchPhase::Ended: stepToward(point); break;
    case eng::TouchPhase::Stationary:
    case eng::TouchPhase::Canceled: break;
    }
}

// A run is a move. Counted once a frame, so a touch that begins between physics steps counts too.
void SprintToTouch::Update() {
    if (LevelState::current().gameIsPaused || eng::Input::touchCount() == 0) return;
    if (eng::Input::getTouch(0).phase == eng::TouchPhase::Began) GameMaster::countTouchMove();
}

void SprintToTouch::stepToward(eng::Vec2 point) {
    const eng::Vec3 here = transform().position();
    // At speed 5 and a step of 0.02 s the goo moves at most 0.1 units, without passing the point;
    // here.z keeps its depth.
    transform().setPosition(eng::Vec3::moveTowards(here, {point.x, point.y, here.z}, speed * eng::Time::deltaTime()));
}

} // namespace game
