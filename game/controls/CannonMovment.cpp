#include "game/controls/CannonMovment.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/LevelState.hpp"

#include <cmath>
#include <numbers>

namespace game {

void CannonMovment::describe(eng::TypeBuilder<CannonMovment>& t) {
    t.field("target", &CannonMovment::target)
        .field("smokeEffect", &CannonMovment::smokeEffect)
        .field("shootingPosition", &CannonMovment::shootingPosition)
        .field("projectile", &CannonMovment::projectile)
        .field("shootClip", &CannonMovment::shootClip)
        .field("audioSource", &CannonMovment::audioSource)
        .field("gameOver", &CannonMovment::gameOver)
        .operation("Shoot", &CannonMovment::Shoot)
        .operation("setGameOver", &CannonMovment::setGameOver);
}

void CannonMovment::Awake() {
    // Shoot only calls play, so the clip has to be in place before the first shot.
    if (audioSource) audioSource->clip = shootClip;
}

void CannonMovment::Update() {
    noteTimeUp();
    if (!target) return;
    // The barrel's up direction points straight at the target: up is the x axis turned a
    // quarter further than the aim.
    const eng::Vec3 d = target->transform().position() - transform().position();
    transform().setRotationZ(std::atan2(d.y, d.x) * 180.f / std::numbers::pi_v<float> - 90.f);
}

void CannonMovment::Shoot(float fireSpeed) {
    noteTimeUp();
    if (gameOver) return;
    if (audioSource) audioSource->play();
    if (!smokeEffect.empty()) eng::SceneManager::instantiate(smokeEffect.name, transform().position(), {45.f, 0.f, 0.f});
    if (!shootingPosition || projectile.empty()) return;
    const eng::Transform& muzzle = shootingPosition->transform();
    eng::GameObject* shot = eng::SceneManager::instantiate(projectile.name, muzzle.position());
    if (!shot) return;
    if (auto* body = shot->getComponent<eng::Rigidbody2D>()) body->addForce(muzzle.up().xy() * fireSpeed);
}

void CannonMovment::setGameOver() { gameOver = true; }

void CannonMovment::noteTimeUp() {
    if (LevelState::current().bossOutlastedClock) gameOver = true;
}

} // namespace game
