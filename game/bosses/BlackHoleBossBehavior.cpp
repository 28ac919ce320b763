#include "game/bosses/BlackHoleBossBehavior.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/bosses/GooContainer.hpp"
#include "game/level/GooTouch.hpp"
#include "game/bosses/HealthBarScript.hpp"
#include "game/enemies/MindPull.hpp"
#include "game/level/LevelState.hpp"
#include "game/play/GameMaster.hpp"

#include <memory>

namespace game {

namespace {
constexpr float kScaleSeconds = 0.3f;
constexpr float kMindControlSeconds = 3.f;
constexpr float kDecSizeDelay = 0.1f;
constexpr float kGrowEffectSeconds = 0.3f;
constexpr float kDeathBelow = 0.2f;
// The bar moves a hundredth at a time, one step every 0.03 s of game time.
constexpr float kStep = 0.01f;
constexpr float kStepPeriod = 0.03f;

eng::Color barColour(float health) {
    if (health <= 0.2f) return HealthBarScript::kRed;
    if (health <= 0.7f) return HealthBarScript::kYellow;
    return HealthBarScript::kGreen;
}
} // namespace

void BlackHoleBossBehavior::describe(eng::TypeBuilder<BlackHoleBossBehavior>& t) {
    t.field("scalingAmount", &BlackHoleBossBehavior::scalingAmount)
        .field("sizeIncVector", &BlackHoleBossBehavior::sizeIncVector)
        .field("container", &BlackHoleBossBehavior::container)
        .field("healthBarObject", &BlackHoleBossBehavior::healthBarObject)
        .field("healthBar", &BlackHoleBossBehavior::healthBar)
        .field("health", &BlackHoleBossBehavior::health)
        .field("healthForThreadsSafety", &BlackHoleBossBehavior::trueHealth)
        .field("healthToReduceOrIncrease", &BlackHoleBossBehavior::healthToReduceOrIncrease)
        .field("isGameOverCalled", &BlackHoleBossBehavior::isGameOverCalled)
        .field("MindControlEffect", &BlackHoleBossBehavior::MindControlEffect)
        .field("angryFace", &BlackHoleBossBehavior::angryFace)
        .field("happyFace", &BlackHoleBossBehavior::happyFace)
        .field("face", &BlackHoleBossBehavior::face)
        .field("pe", &BlackHoleBossBehavior::pe)
        .field("pullForce", &BlackHoleBossBehavior::pullForce)
        .field("containerPatrolAnim", &BlackHoleBossBehavior::containerPatrolAnim)
        .field("growPE", &BlackHoleBossBehavior::growPE)
        .field("deathPe", &BlackHoleBossBehavior::deathPe)
        .field("timerCounter", &BlackHoleBossBehavior::timerCounter)
        .field("mindControlSound", &BlackHoleBossBehavior::mindControlSound)
        .field("ouchSound", &BlackHoleBossBehavior::ouchSound)
        .field("ouchSound2", &BlackHoleBossBehavior::ouchSound2)
        .field("swallowSound", &BlackHoleBossBehavior::swallowSound)
        .field("swallowSound2", &BlackHoleBossBehavior::swallowSound2)
        .field("lastOuchSound", &BlackHoleBossBehavior::lastOuchSound)
        .operation("getShot", &BlackHoleBossBehavior::getShot)
        .operation("activateDeath", &BlackHoleBossBehavior::activateDeath)
        .operation("activateIncSize", &BlackHoleBossBehavior::activateIncSize)
        .operation("activateDecSize", &BlackHoleBossBehavior::activateDecSize)
        .operation("activateMindControl", &BlackHoleBossBehavior::activateMindControl)
        .operation("activatePatrol", &BlackHoleBossBehavior::activatePatrol)
        .operation("activatePatrol2", &BlackHoleBossBehavior::activatePatrol2)
        .operation("activatePatrol3", &BlackHoleBossBehavior::activatePatrol3);
}

void BlackHoleBossBehavior::Start() {
    if (eng::GameObject* master = eng::SceneManager::findWithTag("GM")) gm = master->getComponent<GameMaster>();
    if (healthBar) {
        healthBar->SetSize(health);
        healthBar->SetColor(HealthBarScript::kYellow);
    }
    sizeIncVector = {scalingAmount, scalingAmount, 0.f};
    startRoutine(RoutineCoordinator());
    if (face)
        if (auto* sprite = face->getComponent<eng::SpriteRenderer>()) happyFace = sprite->sprite;
    timerCounter = 1.f;
}

void BlackHoleBossBehavior::Update() {
    if (LevelState::current().standsStill()) return;
    if (timerCounter <= 0.f) {
        act();
        timerCounter = static_cast<float>(eng::Random::rangeInt(4, 7));
    } else {
        timerCounter -= eng::Time::deltaTime();
    }
}

void BlackHoleBossBehavior::act() {
    // A full-looking hole stands and pulls; a hurt one roams and pulls at once.
    if (health >= 0.9f) {
        activateMindControl();
        return;
    }
    switch (eng::Random::rangeInt(0, 3)) {
    case 0: activatePatrol(); break;
    case 1: activatePatrol2(); break;
    default: activatePatrol3(); break;
    }
    if (health < 0.5f) activateMindControl();
}

void BlackHoleBossBehavior::activatePatrol() {
    if (containerPatrolAnim) containerPatrolAnim->setTrigger("doPatrol");
}
void BlackHoleBossBehavior::activatePatrol2() {
    if (containerPatrolAnim) containerPatrolAnim->setTrigger("doPatrol2");
}
void BlackHoleBossBehavior::activatePatrol3() {
    if (containerPatrolAnim) containerPatrolAnim->setTrigger("doPatrol3");
}

void BlackHoleBossBehavior::activateMindControl() { startRoutine(MindControl(kMindControlSeconds)); }

eng::Routine BlackHoleBossBehavior::MindControl(float time) {
    const auto goos = MindPull::collectGoos();
    showFace(angryFace);
    if (!MindControlEffect.empty()) pe = eng::SceneManager::instantiate(MindControlEffect.name, transform().position());
    float elapsed = 0.f;
    if (mindControlSound) mindControlSound->play();
    while (elapsed <= time) {
        MindPull::pull(goos, gameObject(), pullForce * eng::Time::deltaTime());
        if (pe && face) pe->transform().setPosition(face->transform().position());
        elapsed += eng::Time::deltaTime();
        co_await eng::nextFrame();
    }
    showFace(happyFace);
    if (pe) eng::SceneManager::destroy(pe.get());
    if (mindControlSound) mindControlSound->stop();
}

void BlackHoleBossBehavior::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.gameObject().compareTag("Bubbles")) swallow(other.gameObject());
}

void BlackHoleBossBehavior::swallow(eng::GameObject& goo) {
    if (!growPE.empty())
        eng::SceneManager::destroy(eng::SceneManager::instantiate(growPE.name, transform().position()), kGrowEffectSeconds);
    playSound(eng::Random::cosmeticInt(0, 3) == 0 ? swallowSound.get() : swallowSound2.get());
    trueHealth += healthToReduceOrIncrease;
    activateIncSize();
    GooTouch::noteLost(goo);
    GooContainer::remove(goo);
}

void BlackHoleBossBehavior::getShot() {
    if (LevelState::current().gameIsOver) return;
    if (gm) gm->bossHurt();
    if (trueHealth < kDeathBelow) {
        activateDeath();
        return;
    }
    trueHealth -= healthToReduceOrIncrease;
    invoke("activateDecSize", kDecSizeDelay);
    if (lastOuchSound == 0) {
        playSound(ouchSound.get());
        lastOuchSound = 1;
    } else {
        playSound(ouchSound2.get());
        lastOuchSound = 0;
    }
}

void BlackHoleBossBehavior::activateDeath() {
    routineQueue.clear();
    if (!deathPe.empty()) eng::SceneManager::instantiate(deathPe.name, transform().position());
    if (pe) eng::SceneManager::destroy(pe.get());
    eng::SceneManager::destroy(healthBarObject.get());
    eng::SceneManager::destroy(&gameObject());
    if (gm) gm->Win();
}

void BlackHoleBossBehavior::activateIncSize() { routineQueue.push_back(ScaleOverTime(kScaleSeconds, true)); }
void BlackHoleBossBehavior::activateDecSize() { routineQueue.push_back(ScaleOverTime(kScaleSeconds, false)); }

eng::Routine BlackHoleBossBehavior::RoutineCoordinator() {
    for (;;) {
        if (routineQueue.empty()) {
            co_await eng::nextFrame();
            continue;
        }
        eng::Routine next = std::move(routineQueue.front());
        routineQueue.pop_front();
        co_await startRoutine(std::move(next));
    }
}

eng::Routine BlackHoleBossBehavior::ScaleOverTime(float time, bool isInc) {
    const eng::Vec3 start = container ? container->transform().localScale() : eng::Vec3{};
    const eng::Vec3 destination = isInc ? start + sizeIncVector : start - sizeIncVector;
    if (isInc) increaseHealthBar();
    else reduceHealthBar();
    // No last step onto the destination: the next change starts from wherever this one ends.
    float elapsed = 0.f;
    while (elapsed <= time) {
        if (container) container->transform().setLocalScale(start + (destination - start) * (elapsed / time));
        elapsed += eng::Time::deltaTime();
        co_await eng::nextFrame();
    }
}

void BlackHoleBossBehavior::reduceHealthBar() {
    // Each change's timer keeps its own share left to move.
    auto amount = std::make_shared<float>(healthToReduceOrIncrease);
    every(kStepPeriod, [this, amount] {
        if (!(health > 0.f && *amount > 0.f && health < 1.f && healthBar)) return;
        health -= kStep;
        *amount -= kStep;
        showHealth();
    });
}

void BlackHoleBossBehavior::increaseHealthBar() {
    auto amount = std::make_shared<float>(healthToReduceOrIncrease);
    every(kStepPeriod, [this, amount] {
        if (health > 0.f && *amount > 0.f && health < 1.f) {
            if (!healthBar) return;
            health += kStep;
            *amount -= kStep;
            showHealth();
        } else if (health >= 1.f && !isGameOverCalled) {
            bossWon();
        }
    });
}

void BlackHoleBossBehavior::showHealth() {
    healthBar->SetSize(health);
    healthBar->SetColor(barColour(health));
}

void BlackHoleBossBehavior::bossWon() {
    routineQueue.clear();
    isGameOverCalled = true;
    if (gm) gm->GameOver();
    routineQueue.clear();
    if (healthBar) healthBar->setEnabled(false);
}

void BlackHoleBossBehavior::showFace(const eng::SpriteName& sprite) {
    if (!face) return;
    if (auto* shown = face->getComponent<eng::SpriteRenderer>()) shown->sprite = sprite;
}

void BlackHoleBossBehavior::playSound(eng::AudioSource* sound) {
    if (sound) sound->play();
}

} // namespace game
