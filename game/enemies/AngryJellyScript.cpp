#include "game/enemies/AngryJellyScript.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/enemies/GooTargets.hpp"
#include "game/level/GooFace.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/StepMotion.hpp"

#include <cstdio>

namespace game {

namespace {
// The wind-up runs while the time to the next angry phase is inside this window.
constexpr float kWindUpFrom = 0.9f;
constexpr float kWindUpUntil = 0.1f;
constexpr float kAngryPhase = 1.5f;

std::string written(eng::Vec3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}
} // namespace

void AngryJellyScript::describe(eng::TypeBuilder<AngryJellyScript>& t) {
    t.field("minX", &AngryJellyScript::minX)
        .field("maxX", &AngryJellyScript::maxX)
        .field("minY", &AngryJellyScript::minY)
        .field("maxY", &AngryJellyScript::maxY)
        .field("targetPosition", &AngryJellyScript::targetPosition)
        .field("normalSpeed", &AngryJellyScript::normalSpeed)
        .field("sprintingSpeed", &AngryJellyScript::sprintingSpeed)
        .field("animator", &AngryJellyScript::animator)
        .field("angryFace", &AngryJellyScript::angryFace)
        .field("happyFace", &AngryJellyScript::happyFace)
        .field("face", &AngryJellyScript::face)
        .field("angryEffect", &AngryJellyScript::angryEffect)
        .field("topSpot", &AngryJellyScript::topSpot)
        .field("timeBtweenMovments", &AngryJellyScript::timeBtweenMovments)
        .field("goos", &AngryJellyScript::goos)
        .field("isAngry", &AngryJellyScript::isAngry)
        .field("angryPhaseTime", &AngryJellyScript::angryPhaseTime);
}

void AngryJellyScript::Start() {
    isAngry = false;
    angryPhaseTime = kAngryPhase;
    goos = GooTargets::allGoo();
    timeBtweenMovments = 5.f;
    targetPosition = GetRandomPosition();
    happyFace = GooFace::shown(face.get());
}

void AngryJellyScript::FixedUpdate() {
    if (LevelState::current().gameIsPaused) return;
    move();
    moodTimer();
}

void AngryJellyScript::move() {
    const eng::Vec3 at = transform().position();
    const bool arrived = StepMotion::samePlace(at, targetPosition);
    if (isAngry) {
        if (!arrived)
            transform().setPosition(StepMotion::stepTowards(at, targetPosition, sprintingSpeed * eng::Time::deltaTime()));
        else
            targetPosition = GetRandomTargetPosition();
        return;
    }
    if (!arrived) {
        eng::Log::write("Inside Normal movment move to target " + written(at) + " His " + written(targetPosition));
        transform().setPosition(StepMotion::stepTowards(at, targetPosition, normalSpeed * eng::Time::deltaTime()));
    } else {
        eng::Log::write("Inside Normal movment get new target");
        targetPosition = GetRandomPosition();
    }
}

void AngryJellyScript::moodTimer() {
    const float c = timeBtweenMovments;
    if (c <= 0.f) {
        turnAngry();
        return;
    }
    if (c >= kWindUpUntil && c <= kWindUpFrom) {
        targetPosition = transform().position();
        if (animator) animator->setTrigger("start");
    }
    timeBtweenMovments -= eng::Time::deltaTime();
    angryPhaseTime -= eng::Time::deltaTime();
    if (angryPhaseTime <= 0.f) {
        isAngry = false;
        GooFace::show(face.get(), happyFace);
    }
}

void AngryJellyScript::turnAngry() {
    isAngry = true;
    if (!angryEffect.empty() && topSpot) eng::SceneManager::instantiate(angryEffect.name, topSpot->transform().position());
    timeBtweenMovments = static_cast<float>(eng::Random::rangeInt(4, 7));
    angryPhaseTime = kAngryPhase;
    targetPosition = GetRandomTargetPosition();
    GooFace::show(face.get(), angryFace);
}

eng::Vec3 AngryJellyScript::GetRandomPosition() const {
    return StepMotion::randomPointIn(minX, maxX, minY, maxY, transform().position().z);
}

eng::Vec3 AngryJellyScript::GetRandomTargetPosition() const {
    const eng::GameObject* goo = GooTargets::pick(goos);
    return goo ? goo->transform().position() : transform().position();
}

} // namespace game
