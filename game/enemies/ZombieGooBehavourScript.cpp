#include "game/enemies/ZombieGooBehavourScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/enemies/GooTargets.hpp"
#include "game/level/GooFace.hpp"
#include "game/level/GooTouch.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/StepMotion.hpp"
#include "game/play/GameMaster.hpp"

namespace game {

void ZombieGooBehavourScript::describe(eng::TypeBuilder<ZombieGooBehavourScript>& t) {
    t.field("goos", &ZombieGooBehavourScript::goos)
        .field("face", &ZombieGooBehavourScript::face)
        .field("normalFace", &ZombieGooBehavourScript::normalFace)
        .field("confusedFace", &ZombieGooBehavourScript::confusedFace)
        .field("speed", &ZombieGooBehavourScript::speed)
        .field("target", &ZombieGooBehavourScript::target)
        .field("isHaveTarget", &ZombieGooBehavourScript::isHaveTarget)
        .field("isConfused", &ZombieGooBehavourScript::isConfused)
        .field("confusedPhaseTime", &ZombieGooBehavourScript::confusedPhaseTime)
        .field("timeCounter", &ZombieGooBehavourScript::timeCounter)
        .field("touchedEffect", &ZombieGooBehavourScript::touchedEffect)
        .field("deathEffect", &ZombieGooBehavourScript::deathEffect)
        .field("TargetMark", &ZombieGooBehavourScript::TargetMark)
        .field("tempMark", &ZombieGooBehavourScript::tempMark)
        .operation("touched", &ZombieGooBehavourScript::touched);
}

void ZombieGooBehavourScript::Start() {
    if (eng::GameObject* master = eng::SceneManager::findWithTag("GM")) gm = master->getComponent<GameMaster>();
    col = gameObject().getComponent<eng::CapsuleCollider2D>();
    normalFace = GooFace::shown(face.get());
    isHaveTarget = false;
    isConfused = false;
}

void ZombieGooBehavourScript::Update() {
    if (LevelState::current().standsStill()) return;
    answerTap();
    if (isConfused) {
        controlMark(false);
        timeCounter -= eng::Time::deltaTime();
        if (timeCounter <= 0.f) isConfused = false;
        return;
    }
    // A target taken out of the level is given up for another.
    if (!isHaveTarget || !target) chooseTarget();
    if (!target) {
        controlMark(false);
        return;
    }
    const eng::Vec3 at = transform().position();
    const eng::Vec3 goal = target->transform().position();
    if (at != goal) {
        transform().setPosition(StepMotion::stepTowards(at, {goal.x, goal.y, at.z}, speed * eng::Time::deltaTime()));
        controlMark(true);
    }
}

void ZombieGooBehavourScript::answerTap() {
    if (eng::Input::touchCount() < 1 || eng::Time::timeScale() != 1.f) return;
    const eng::Touch touch = eng::Input::getTouch(0);
    if (touch.phase != eng::TouchPhase::Began || !col) return;
    if (GooTouch::colliderAt(GooTouch::worldPoint(touch.position)) != col.get()) return;
    touched();
    if (gm) GooTouch::vibrate(gm->isVibrationOn);
}

void ZombieGooBehavourScript::chooseTarget() {
    target = GetRandomTarget();
    isHaveTarget = static_cast<bool>(target);
    GooFace::show(face.get(), normalFace);
}

void ZombieGooBehavourScript::touched() {
    if (isConfused) return;
    if (!touchedEffect.empty()) eng::SceneManager::instantiate(touchedEffect.name, transform().position());
    isConfused = true;
    GooFace::show(face.get(), confusedFace);
    isHaveTarget = false;
    target = nullptr;
    timeCounter = confusedPhaseTime;
}

eng::GameObject* ZombieGooBehavourScript::GetRandomTarget() const { return GooTargets::pick(goos); }

void ZombieGooBehavourScript::controlMark(bool active) {
    if (!active) {
        eng::SceneManager::destroy(tempMark.get());
        tempMark = nullptr;
        return;
    }
    if (!target) return;
    const eng::Vec3 at = target->transform().position();
    if (tempMark)
        tempMark->transform().setPosition(at);
    else if (!TargetMark.empty())
        tempMark = eng::SceneManager::instantiate(TargetMark.name, at);
}

void ZombieGooBehavourScript::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!GooTouch::isDeadly(other.gameObject())) return;
    GooTouch::die(died_, gameObject(), nullptr, deathEffect.name, gm.get());
    controlMark(false);
}

} // namespace game
