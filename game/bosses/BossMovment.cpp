#include "game/bosses/BossMovment.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/bosses/HealthBarScript.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/StepMotion.hpp"
#include "game/play/GameMaster.hpp"

#include <memory>

namespace game {

namespace {
// A hit takes a fifth off the bar, a hundredth at a time.
constexpr float kHitShare = 0.2f;
constexpr float kStep = 0.01f;
constexpr float kStepPeriod = 0.03f;

eng::Color barColour(float health) {
    if (health <= 0.26f) return HealthBarScript::kRed;
    if (health <= 0.51f) return HealthBarScript::kYellow;
    return HealthBarScript::kGreen;
}
} // namespace

void BossMovment::describe(eng::TypeBuilder<BossMovment>& t) {
    t.field("minX", &BossMovment::minX)
        .field("maxX", &BossMovment::maxX)
        .field("speed", &BossMovment::speed)
        .field("boosHitCount", &BossMovment::boosHitCount)
        .field("deathEffect", &BossMovment::deathEffect)
        .field("hitEffect", &BossMovment::hitEffect)
        .field("healthBar", &BossMovment::healthBar)
        .field("health", &BossMovment::health)
        .field("getHitsound", &BossMovment::getHitsound)
        .operation("GetHit", &BossMovment::GetHit)
        .operation("Death", &BossMovment::Death);
}

void BossMovment::Start() {
    targetPosition = GetNextPoosition();
    if (eng::GameObject* master = eng::SceneManager::findWithTag("GM")) gm = master->getComponent<GameMaster>();
    animator = gameObject().getComponent<eng::Animator>();
    if (healthBar) healthBar->SetSize(health);
}

eng::Vec3 BossMovment::GetNextPoosition() const {
    const eng::Vec3 at = transform().position();
    return {at.x == minX ? maxX : minX, at.y, at.z};
}

void BossMovment::FixedUpdate() {
    if (LevelState::current().gameIsPaused) return;
    const eng::Vec3 at = transform().position();
    // Standing on an end takes one step: the ogre pauses there before turning.
    if (at == targetPosition) targetPosition = GetNextPoosition();
    else transform().setPosition(StepMotion::stepTowards(at, targetPosition, speed * eng::Time::deltaTime()));
}

void BossMovment::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& shot = other.gameObject();
    eng::Log::write("Col " + shot.tag());
    if (!shot.compareTag("CannonShot") || dead_) return;
    if (gm) gm->bossHurt();
    --boosHitCount;
    if (boosHitCount <= 0) {
        Death();
        if (gm) gm->Win();
    } else {
        GetHit();
    }
    eng::SceneManager::destroy(&shot);
}

void BossMovment::GetHit() {
    reduceHealthBar();
    if (getHitsound) getHitsound->play();
    if (!hitEffect.empty())
        eng::SceneManager::instantiate(hitEffect.name, transform().position() - eng::Vec3{0.f, 2.f, 0.f}, {45.f, 0.f, 0.f});
    if (animator) animator->setTrigger("hit");
}

void BossMovment::reduceHealthBar() {
    // Each hit's timer keeps its own share left to take off.
    auto amount = std::make_shared<float>(kHitShare);
    every(kStepPeriod, [this, amount] {
        if (health <= 0.f || *amount <= 0.f || !healthBar) return;
        health -= kStep;
        healthBar->SetSize(health);
        *amount -= kStep;
        healthBar->SetColor(barColour(health));
    });
}

void BossMovment::Death() {
    dead_ = true;
    if (!deathEffect.empty()) eng::SceneManager::instantiate(deathEffect.name, transform().position(), {45.f, 0.f, 0.f});
    eng::SceneManager::destroy(&gameObject());
}

} // namespace game
