#include "game/controls/CantDragIt.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/GooTouch.hpp"
#include "game/level/LevelState.hpp"
#include "game/play/GameMaster.hpp"

namespace game {

void CantDragIt::describe(eng::TypeBuilder<CantDragIt>& t) {
    t.field("anim", &CantDragIt::anim).field("deathEffect", &CantDragIt::deathEffect).field("fail", &CantDragIt::fail);
}

void CantDragIt::Awake() {
    if (eng::GameObject* master = eng::SceneManager::findWithTag("GM")) gm = master->getComponent<GameMaster>();
    col = gameObject().getComponent<eng::CapsuleCollider2D>();
}

void CantDragIt::Update() {
    if (eng::Input::touchCount() == 0) return;
    const eng::Touch touch = eng::Input::getTouch(0);
    if (touch.phase != eng::TouchPhase::Began) return;
    if (!col || GooTouch::colliderAt(GooTouch::worldPoint(touch.position)) != col.get()) return;
    if (LevelState::current().gameIsPaused || !anim) return;
    anim->setTrigger("start");
    if (gm) GooTouch::vibrate(gm->isVibrationOn);
}

void CantDragIt::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!GooTouch::isDeadly(other.gameObject())) return;
    // died_ goes in by reference: die sets it, and later contacts then do nothing.
    GooTouch::die(died_, gameObject(), fail.get(), deathEffect.name, gm.get());
}

} // namespace game
