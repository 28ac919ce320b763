#include "game/movers/TwoPointsPatrolScript.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/GooFace.hpp"
#include "game/level/GooTouch.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/StepMotion.hpp"
#include "game/play/GameMaster.hpp"

namespace game {

namespace {
// The charge runs while the time to the next angry phase is inside this window.
constexpr float kChargeFrom = 1.7f;
constexpr float kChargeUntil = 0.1f;
} // namespace

void TwoPointsPatrolScript::describe(eng::TypeBuilder<TwoPointsPatrolScript>& t) {
    t.field("pos1", &TwoPointsPatrolScript::pos1)
        .field("pos2", &TwoPointsPatrolScript::pos2)
        .field("speed", &TwoPointsPatrolScript::speed)
        .field("fastSpeed", &TwoPointsPatrolScript::fastSpeed)
        .field("normalspeed", &TwoPointsPatrolScript::normalspeed)
        .field("Bound1", &TwoPointsPatrolScript::Bound1)
        .field("Bound2", &TwoPointsPatrolScript::Bound2)
        .field("startPos", &TwoPointsPatrolScript::startPos)
        .field("nextPos", &TwoPointsPatrolScript::nextPos)
        .field("angryFace", &TwoPointsPatrolScript::angryFace)
        .field("happyFace", &TwoPointsPatrolScript::happyFace)
        .field("face", &TwoPointsPatrolScript::face)
        .field("isAngry", &TwoPointsPatrolScript::isAngry)
        .field("timeBtweenAngryPhase", &TwoPointsPatrolScript::timeBtweenAngryPhase)
        .field("timeBtweenAngryPhaseCounter", &TwoPointsPatrolScript::timeBtweenAngryPhaseCounter)
        .field("AngryPhaseTime", &TwoPointsPatrolScript::AngryPhaseTime)
        .field("angryPhaseTimeCounter", &TwoPointsPatrolScript::angryPhaseTimeCounter)
        .field("electricEffect", &TwoPointsPatrolScript::electricEffect)
        .field("effect", &TwoPointsPatrolScript::effect)
        .field("isChargeAnimationRuning", &TwoPointsPatrolScript::isChargeAnimationRuning)
        .field("charge", &TwoPointsPatrolScript::charge)
        .field("death", &TwoPointsPatrolScript::death)
        .field("deatheffect", &TwoPointsPatrolScript::deatheffect)
        .operation("DestorySelf", &TwoPointsPatrolScript::DestorySelf);
}

void TwoPointsPatrolScript::Start() {
    nextPos = atOwnDepth(startPos.get());
    isAngry = false;
    happyFace = GooFace::shown(face.get());
    angryPhaseTimeCounter = AngryPhaseTime;
    timeBtweenAngryPhaseCounter = timeBtweenAngryPhase;
    fastSpeed = speed * 4.f;
    normalspeed = speed;
    col = gameObject().getComponent<eng::CapsuleCollider2D>();
    if (eng::GameObject* master = eng::SceneManager::findWithTag("GM")) gm = master->getComponent<GameMaster>();
    Bound1 = atOwnDepth(pos1.get());
    Bound2 = atOwnDepth(pos2.get());
}

eng::Vec3 TwoPointsPatrolScript::atOwnDepth(const eng::GameObject* marker) const {
    const eng::Vec3 own = transform().position();
    if (!marker) return own;
    const eng::Vec3 at = marker->transform().position();
    return {at.x, at.y, own.z};
}

void TwoPointsPatrolScript::Update() {
    if (LevelState::current().standsStill()) return;
    updateNextDestenation();
    if (!isChargeAnimationRuning)
        transform().setPosition(StepMotion::stepTowards(transform().position(), nextPos, speed * eng::Time::deltaTime()));
    angryCycle();
}

void TwoPointsPatrolScript::updateNextDestenation() {
    const eng::Vec3 at = transform().position();
    if (StepMotion::samePlace(at, Bound1)) nextPos = Bound2;
    if (StepMotion::samePlace(at, Bound2)) nextPos = Bound1;
}

void TwoPointsPatrolScript::angryCycle() {
    const float c = timeBtweenAngryPhaseCounter;
    if (c <= 0.f) {
        becomeAngry();
        return;
    }
    const bool inChargeWindow = c >= kChargeUntil && c <= kChargeFrom;
    if (inChargeWindow && !isChargeAnimationRuning) {
        isChargeAnimationRuning = true;
        if (charge) charge->play();
    } else if (!inChargeWindow) {
        isChargeAnimationRuning = false;
    }
    timeBtweenAngryPhaseCounter -= eng::Time::deltaTime();
    angryPhaseTimeCounter -= eng::Time::deltaTime();
    if (angryPhaseTimeCounter <= 0.f) calmDown();
}

void TwoPointsPatrolScript::becomeAngry() {
    isAngry = true;
    timeBtweenAngryPhaseCounter = eng::Random::rangeFloat(timeBtweenAngryPhase + 1.f, timeBtweenAngryPhase + 3.f);
    angryPhaseTimeCounter = AngryPhaseTime;
    GooFace::show(face.get(), angryFace);
    if (!electricEffect.empty()) effect = eng::SceneManager::instantiate(electricEffect.name, transform().position());
    speed = fastSpeed;
}

void TwoPointsPatrolScript::calmDown() {
    isAngry = false;
    speed = normalspeed;
    GooFace::show(face.get(), happyFace);
}

void TwoPointsPatrolScript::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!GooTouch::isDeadly(other.gameObject())) return;
    GooTouch::die(died_, gameObject(), death.get(), deatheffect.name, gm.get());
    eng::SceneManager::destroy(pos1.get());
    eng::SceneManager::destroy(pos2.get());
}

void TwoPointsPatrolScript::DestorySelf() { eng::SceneManager::destroy(&gameObject()); }

} // namespace game
