#include "game/controls/DragAndDrop.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/GooTouch.hpp"
#include "game/play/GameMaster.hpp"

namespace game {

void DragAndDrop::describe(eng::TypeBuilder<DragAndDrop>& t) {
    t.field("moveAllowed", &DragAndDrop::moveAllowed)
        .field("selectionEffect", &DragAndDrop::selectionEffect)
        .field("deathEffect", &DragAndDrop::deathEffect)
        .field("popSrc", &DragAndDrop::popSrc)
        .field("failSrc", &DragAndDrop::failSrc);
}

void DragAndDrop::Awake() {
    GooTouch::takeSounds(gameObject(), popSrc, failSrc, allSounds, pop, fail);
    if (eng::GameObject* master = eng::SceneManager::findWithTag("GM")) gm = master->getComponent<GameMaster>();
    col = gameObject().getComponentInChildren<eng::CapsuleCollider2D>(true);
}

bool DragAndDrop::touches(eng::Vec2 p) const { return col && GooTouch::colliderAt(p) == col.get(); }

void DragAndDrop::Update() {
    // Touches are handled only at a time scale of exactly 1, so a paused or slowed game ignores
    // them.
    if (eng::Input::touchCount() == 0 || eng::Time::timeScale() != 1.f) return;
    const eng::Touch touch = eng::Input::getTouch(0);
    const eng::Vec2 p = GooTouch::worldPoint(touch.position);
    switch (touch.phase) {
    case eng::TouchPhase::Began:
        if (touches(p)) grab();
        break;
    case eng::TouchPhase::Moved:
        // A finger sliding onto the goo grabs it too. Once grabbed, the goo follows even if a fast
        // finger has left its collider. Grabbing comes before moving, so the selection effect
        // appears at the old position.
        if (touches(p) || moveAllowed) {
            if (!moveAllowed) grab();
            moveTo(p);
        }
        break;
    case eng::TouchPhase::Ended: release(); break;
    case eng::TouchPhase::Stationary:
    case eng::TouchPhase::Canceled: break;
    }
}

void DragAndDrop::grab() {
    if (!selectionEffect.empty()) eng::SceneManager::instantiate(selectionEffect.name, transform().position());
    // The first three clips are never played: the fourth onward are the grab sounds.
    if (pop && popSrc.size() > 3) {
        pop->clip = popSrc[static_cast<size_t>(eng::Random::cosmeticInt(3, static_cast<int>(popSrc.size())))];
        pop->play();
    }
    if (gm) {
        GooTouch::vibrate(gm->isVibrationOn);
        gm->increaseMoveCounter();
    }
    moveAllowed = true;
}

void DragAndDrop::moveTo(eng::Vec2 p) {
    // Only x and y follow the finger; z is kept.
    transform().setPosition({p.x, p.y, transform().position().z});
    if (!gameObject().compareTag("Projectile")) return;
    if (auto* body = gameObject().getComponent<eng::Rigidbody2D>()) {
        // Cleared on every move, so the body carries no earlier speed into its fall after release.
        body->setVelocity({});
        body->setGravityScale(0.f);
    }
}

void DragAndDrop::release() {
    // Runs when the touch ends even if this goo was not grabbed; the moveAllowed test leaves the
    // gravity of such a projectile untouched.
    if (moveAllowed && gameObject().compareTag("Projectile"))
        if (auto* body = gameObject().getComponent<eng::Rigidbody2D>()) body->setGravityScale(1.f);
    moveAllowed = false;
}

void DragAndDrop::OnTriggerEnter2D(eng::Collider2D& other) {
    // die has its own guard, but testing died_ here also keeps the clean-up below from running
    // again.
    if (died_ || !GooTouch::isDeadly(other.gameObject())) return;
    GooTouch::die(died_, gameObject(), fail.get(), deathEffect.name, gm.get());
    for (eng::GameObject* effect : eng::SceneManager::activeScene().findAllWithTag("pe")) eng::SceneManager::destroy(effect);
}

} // namespace game
