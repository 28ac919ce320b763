#include "game/controls/Shooting.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/level/LevelState.hpp"

namespace game {

void Shooting::describe(eng::TypeBuilder<Shooting>& t) {
    t.field("firePoint", &Shooting::firePoint)
        .field("projectile", &Shooting::projectile)
        .field("force", &Shooting::force, {-1000.0, 1000.0})
        .field("timer", &Shooting::timer);
}

void Shooting::Awake() { sp = gameObject().getComponent<eng::SpriteRenderer>(); }

void Shooting::FixedUpdate() {
    if (LevelState::current().gameIsPaused) return;
    if (timer > 0.f || !sp || !sp->isActiveAndEnabled()) {
        // A hidden emitter keeps counting down and fires as soon as it shows again.
        timer -= eng::Time::deltaTime();
        return;
    }
    launch();
    timer = static_cast<float>(eng::Random::rangeInt(2, 5));
}

void Shooting::launch() {
    if (!firePoint || projectile.empty()) return;
    const eng::Vec3 from = transform().position();
    // The shot flies along the line from the emitter through firePoint; normalizing it lets
    // `force` alone set the strength.
    const eng::Vec3 at = firePoint->transform().position();
    eng::GameObject* shot = eng::SceneManager::instantiate(projectile.name, at);
    if (!shot) return;
    if (auto* body = shot->getComponentInChildren<eng::Rigidbody2D>(true))
        body->addImpulse((at - from).xy().normalized() * force);
}

} // namespace game
