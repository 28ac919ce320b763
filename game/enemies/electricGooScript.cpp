#include "game/enemies/electricGooScript.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/level/GooFace.hpp"
#include "game/level/GooTouch.hpp"
#include "game/level/LevelState.hpp"
#include "game/play/GameMaster.hpp"

namespace game {

namespace {
constexpr float kFirstShockIn = 5.f;
constexpr float kShockLasts = 1.5f;
} // namespace

void electricGooScript::describe(eng::TypeBuilder<electricGooScript>& t) {
    t.field("angryFace", &electricGooScript::angryFace)
        .field("happyFace", &electricGooScript::happyFace)
        .field("angryGoo", &electricGooScript::angryGoo)
        .field("happyGoo", &electricGooScript::happyGoo)
        .field("face", &electricGooScript::face)
        .field("isAngry", &electricGooScript::isAngry)
        .field("timeBtweenShocks", &electricGooScript::timeBtweenShocks)
        .field("ShockPhaseTime", &electricGooScript::ShockPhaseTime)
        .field("shockEffect", &electricGooScript::shockEffect)
        .field("colliderSize", &electricGooScript::colliderSize)
        .field("effect", &electricGooScript::effect)
        .field("PePosition", &electricGooScript::PePosition)
        .field("electric", &electricGooScript::electric)
        .field("popSrc", &electricGooScript::popSrc)
        .field("failSrc", &electricGooScript::failSrc)
        .field("deathEffect", &electricGooScript::deathEffect);
}

void electricGooScript::Start() {
    if (eng::GameObject* master = eng::SceneManager::findWithTag("GM")) gm = master->getComponent<GameMaster>();
    GooTouch::takeSounds(gameObject(), popSrc, failSrc, allSounds, pop, fail);
    isAngry = false;
    timeBtweenShocks = kFirstShockIn;
    ShockPhaseTime = kShockLasts;
    happyFace = GooFace::shown(face.get());
    happyGoo = GooFace::shown(&gameObject());
    electricAreaCollider = gameObject().getComponent<eng::CapsuleCollider2D>();
    if (electricAreaCollider) colliderSize = electricAreaCollider->size();
}

void electricGooScript::FixedUpdate() {
    if (LevelState::current().standsStill()) {
        stopSound();
        return;
    }
    sizeContactArea();
    if (timeBtweenShocks <= 0.f) {
        shock();
    } else {
        timeBtweenShocks -= eng::Time::deltaTime();
        ShockPhaseTime -= eng::Time::deltaTime();
        if (ShockPhaseTime <= 0.f) calmDown();
    }
    if (effect && PePosition) effect->transform().setPosition(PePosition->transform().position());
}

// The area follows the mood of the step before, so a shock reaches out one step after it starts.
void electricGooScript::sizeContactArea() {
    if (!electricAreaCollider) return;
    const eng::Vec2 size = isAngry ? colliderSize * kShockGrowth : colliderSize;
    if (electricAreaCollider->size() != size) electricAreaCollider->setSize(size);
}

void electricGooScript::shock() {
    isAngry = true;
    timeBtweenShocks = static_cast<float>(eng::Random::rangeInt(4, 7));
    ShockPhaseTime = kShockLasts;
    showLook(angryFace, angryGoo);
    if (!shockEffect.empty()) effect = eng::SceneManager::instantiate(shockEffect.name, transform().position());
    if (electric) electric->play();
}

void electricGooScript::calmDown() {
    isAngry = false;
    showLook(happyFace, happyGoo);
    stopSound();
}

void electricGooScript::showLook(const eng::SpriteName& faceSprite, const eng::SpriteName& body) {
    GooFace::show(face.get(), faceSprite);
    GooFace::show(&gameObject(), body);
}

void electricGooScript::stopSound() {
    if (electric && electric->isPlaying()) electric->stop();
}

void electricGooScript::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!GooTouch::isDeadly(other.gameObject())) return;
    GooTouch::die(died_, gameObject(), fail.get(), deathEffect.name, gm.get());
}

} // namespace game
