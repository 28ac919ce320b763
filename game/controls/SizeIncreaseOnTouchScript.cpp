#include "game/controls/SizeIncreaseOnTouchScript.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/RandomPatrol.hpp"
#include "game/play/GameMaster.hpp"

namespace game {
namespace {
eng::SpriteRenderer* spriteOf(const eng::Handle<eng::GameObject>& object) {
    return object ? object->getComponent<eng::SpriteRenderer>() : nullptr;
}

void show(const eng::Handle<eng::GameObject>& object, const eng::SpriteName& sprite) {
    if (auto* renderer = spriteOf(object)) renderer->sprite = sprite;
}
} // namespace

void SizeIncreaseOnTouchScript::describe(eng::TypeBuilder<SizeIncreaseOnTouchScript>& t) {
    t.field("sizeIncrease", &SizeIncreaseOnTouchScript::sizeIncrease)
        .field("angryFace", &SizeIncreaseOnTouchScript::angryFace)
        .field("angryGoo", &SizeIncreaseOnTouchScript::angryGoo)
        .field("face", &SizeIncreaseOnTouchScript::face)
        .field("body", &SizeIncreaseOnTouchScript::body)
        .field("expandSound", &SizeIncreaseOnTouchScript::expandSound)
        .field("randomPatrolScript", &SizeIncreaseOnTouchScript::randomPatrolScript)
        .field("isTouchingScreen", &SizeIncreaseOnTouchScript::isTouchingScreen);
}

void SizeIncreaseOnTouchScript::Start() {
    // Z gets no increase, so only width and height grow.
    sizeIncVector = {sizeIncrease, sizeIncrease, 0.f};
    newScale = transform().localScale() + sizeIncVector;
    // The calm sprites must be read before the first turnAngry replaces them, as calmDown has no
    // other copy to put back.
    if (auto* renderer = spriteOf(face)) happyFace = renderer->sprite;
    if (auto* renderer = spriteOf(body)) happyGoo = renderer->sprite;
    isTouchingScreen = false;
}

void SizeIncreaseOnTouchScript::Update() {
    if (LevelState::current().standsStill()) return stopSound();
    if (eng::Input::touchCount() > 0 && eng::Time::timeScale() == 1.f) followFirstTouch();
    if (isTouchingScreen) swell();
}

// Wherever the finger is: the whole screen is this goo's button.
void SizeIncreaseOnTouchScript::followFirstTouch() {
    switch (eng::Input::getTouch(0).phase) {
    case eng::TouchPhase::Began: turnAngry(); break;
    case eng::TouchPhase::Moved:
        // Play is called only once the sound has stopped, so a long slide picks it up again after
        // it ends.
        if (expandSound && !expandSound->isPlaying()) expandSound->play();
        break;
    case eng::TouchPhase::Ended: calmDown(); break;
    // A still finger leaves the flag set, so the goo goes on growing.
    case eng::TouchPhase::Stationary:
    case eng::TouchPhase::Canceled: break;
    }
}

void SizeIncreaseOnTouchScript::turnAngry() {
    GameMaster::countTouchMove();
    show(face, angryFace);
    show(body, angryGoo);
    isTouchingScreen = true;
    if (randomPatrolScript) randomPatrolScript->setStopMoving(true);
    if (expandSound) expandSound->play();
}

void SizeIncreaseOnTouchScript::calmDown() {
    show(face, happyFace);
    show(body, happyGoo);
    isTouchingScreen = false;
    if (randomPatrolScript) randomPatrolScript->setStopMoving(false);
    stopSound();
}

// The target stays one step ahead, so the goo grows by sizeIncrease × 0.01 a second.
void SizeIncreaseOnTouchScript::swell() {
    // With sizeIncrease 1 and a frame of 0.02 s the factor is 0.0002, so a scale of 1 becomes
    // 1.0002.
    const eng::Vec3 scale = eng::Vec3::lerp(transform().localScale(), newScale, eng::Time::deltaTime() * 0.01f);
    transform().setLocalScale(scale);
    // Moving the target along keeps the gap constant; with a fixed one the growth would fade as
    // the scale came near.
    newScale = scale + sizeIncVector;
}

void SizeIncreaseOnTouchScript::stopSound() {
    if (expandSound && expandSound->isPlaying()) expandSound->stop();
}

} // namespace game
