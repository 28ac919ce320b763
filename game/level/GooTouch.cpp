#include "game/level/GooTouch.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/runtime/Services.hpp"
#include "game/level/LevelState.hpp"
#include "game/level/Referee.hpp"

namespace game {

eng::Vec2 GooTouch::worldPoint(eng::Vec2 screen) {
    eng::Camera* camera = eng::Camera::main();
    return camera ? camera->screenToWorldPoint(eng::Vec3(screen)).xy() : screen;
}

eng::Collider2D* GooTouch::colliderAt(eng::Vec2 world) {
    auto* physics = eng::SceneManager::activeScene().findSystem<eng::PhysicsWorld>();
    if (!physics) return nullptr;
    return physics->overlapPoint(world, [](const eng::Collider2D& c) { return isDeadly(c.gameObject()); });
}

bool GooTouch::isDeadly(const eng::GameObject& other) { return other.compareTag("Bubbles") || other.compareTag("Projectile"); }

void GooTouch::vibrate(bool isVibrationOn) {
    if (isVibrationOn) eng::Services::theVibration().vibrate(50);
}

void GooTouch::hide(eng::GameObject& goo) {
    for (auto* sprite : goo.getComponentsInChildren<eng::SpriteRenderer>()) sprite->setEnabled(false);
    if (auto* capsule = goo.getComponent<eng::CapsuleCollider2D>()) capsule->setEnabled(false);
    if (auto* line = goo.getComponent<eng::LineRenderer>()) line->setEnabled(false);
}

void GooTouch::takeSounds(eng::GameObject& goo, const std::vector<eng::SoundName>& popSrc,
                          const eng::SoundName& failSrc, std::vector<eng::Handle<eng::AudioSource>>& allSounds,
                          eng::Handle<eng::AudioSource>& pop, eng::Handle<eng::AudioSource>& fail) {
    for (auto* source : goo.getComponents<eng::AudioSource>()) allSounds.emplace_back(source);
    if (!allSounds.empty()) {
        pop = allSounds[0];
        if (!popSrc.empty()) pop->clip = popSrc[0];
    }
    if (allSounds.size() > 1) {
        fail = allSounds[1];
        fail->clip = failSrc;
    }
}

void GooTouch::noteLost(const eng::GameObject& goo) {
    std::string& lost = LevelState::current().lostGoo;
    if (auto* body = goo.getComponent<eng::SpriteRenderer>(); body && lost.empty()) lost = body->sprite.name;
}

void GooTouch::die(bool& died, eng::GameObject& goo, eng::AudioSource* fail, const std::string& deathEffect,
                   Referee* referee) {
    if (died) return;
    died = true;
    noteLost(goo);
    if (fail) fail->play();
    if (!deathEffect.empty()) eng::SceneManager::instantiate(deathEffect, goo.transform().position());
    if (referee) referee->GameOver();
    hide(goo);
}

} // namespace game
