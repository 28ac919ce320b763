#include "game/enemies/MindControlGoo.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/enemies/MindPull.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/RandomPatrol.hpp"

#include <string>

namespace game {

namespace {
constexpr float kFirstPullIn = 4.f;
constexpr float kPullSeconds = 2.f;
} // namespace

void MindControlGoo::describe(eng::TypeBuilder<MindControlGoo>& t) {
    t.field("angryFace", &MindControlGoo::angryFace)
        .field("happyFace", &MindControlGoo::happyFace)
        .field("face", &MindControlGoo::face)
        .field("isAngry", &MindControlGoo::isAngry)
        .field("timeBtweenMindControl", &MindControlGoo::timeBtweenMindControl)
        .field("MindControlPhaseTime", &MindControlGoo::MindControlPhaseTime)
        .field("MindControlEffect", &MindControlGoo::MindControlEffect)
        .field("goos", &MindControlGoo::goos)
        .field("pullForce", &MindControlGoo::pullForce)
        .field("pe", &MindControlGoo::pe)
        .field("randomPatrolScript", &MindControlGoo::randomPatrolScript)
        .field("mindControlSound", &MindControlGoo::mindControlSound);
}

void MindControlGoo::Start() {
    goos = MindPull::collectGoos();
    for (const auto& goo : goos) eng::Log::write("ID: " + std::to_string(goo->instanceId()));
    isAngry = false;
    timeBtweenMindControl = kFirstPullIn;
    MindControlPhaseTime = kPullSeconds;
    if (face)
        if (auto* sprite = face->getComponent<eng::SpriteRenderer>()) happyFace = sprite->sprite;
    randomPatrolScript = gameObject().getComponent<RandomPatrol>();
}

void MindControlGoo::FixedUpdate() {
    if (LevelState::current().gameIsOver) {
        if (pe) {
            removeEffect();
            if (mindControlSound) mindControlSound->stop();
        }
        return;
    }
    if (LevelState::current().gameIsPaused) return;
    const float step = eng::Time::deltaTime();
    if (isAngry) MindPull::pull(goos, gameObject(), pullForce * step);
    if (timeBtweenMindControl <= 0.f) {
        beginPull();
    } else {
        timeBtweenMindControl -= step;
        MindControlPhaseTime -= step;
        if (MindControlPhaseTime <= 0.f) endPull();
    }
    if (pe && face) pe->transform().setPosition(face->transform().position());
}

void MindControlGoo::beginPull() {
    isAngry = true;
    timeBtweenMindControl = static_cast<float>(eng::Random::rangeInt(7, 9));
    MindControlPhaseTime = kPullSeconds;
    showFace(angryFace);
    if (!MindControlEffect.empty()) pe = eng::SceneManager::instantiate(MindControlEffect.name, transform().position());
    if (randomPatrolScript) randomPatrolScript->setStopMoving(true);
    if (mindControlSound) mindControlSound->play();
}

void MindControlGoo::endPull() {
    isAngry = false;
    if (randomPatrolScript) randomPatrolScript->setStopMoving(false);
    if (mindControlSound) mindControlSound->stop();
    showFace(happyFace);
    removeEffect();
}

void MindControlGoo::showFace(const eng::SpriteName& sprite) {
    if (!face) return;
    if (auto* shown = face->getComponent<eng::SpriteRenderer>()) shown->sprite = sprite;
}

void MindControlGoo::removeEffect() {
    if (pe) eng::SceneManager::destroy(pe.get());
}

} // namespace game
