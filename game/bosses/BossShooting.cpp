#include "game/bosses/BossShooting.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "game/level/LevelState.hpp"

namespace game {

void BossShooting::describe(eng::TypeBuilder<BossShooting>& t) {
    t.field("sprit", &BossShooting::sprit)
        .field("projectile", &BossShooting::projectile)
        .field("timer", &BossShooting::timer)
        .field("isGameOver", &BossShooting::isGameOver)
        .field("shootClip", &BossShooting::shootClip)
        .field("audioSource", &BossShooting::audioSource)
        .operation("setGameOver", &BossShooting::setGameOver);
}

void BossShooting::Start() {
    if (audioSource) audioSource->clip = shootClip;
}

bool BossShooting::spriteShown() const { return sprit && sprit->isActiveAndEnabled(); }

void BossShooting::FixedUpdate() {
    // A lost level stops the shooter for good.
    if (LevelState::current().levelLost) isGameOver = true;
    eng::Log::write(std::string("isGameOver ") + (isGameOver ? "True" : "False"));
    if (LevelState::current().gameIsPaused) return;
    if (!isGameOver) {
        // A hidden shooter keeps counting down and shoots as soon as it shows again.
        if (timer > 0.f || !spriteShown()) timer -= eng::Time::deltaTime();
        else shoot();
    }
    if (!spriteShown())
        if (auto* trail = gameObject().getComponent<eng::TrailRenderer>()) trail->emitting = false;
}

void BossShooting::shoot() {
    if (audioSource) audioSource->play();
    if (!projectile.empty()) eng::SceneManager::instantiate(projectile.name, transform().position());
    timer = eng::Random::rangeFloat(0.5f, 2.2f);
}

void BossShooting::setGameOver() { isGameOver = true; }

} // namespace game
