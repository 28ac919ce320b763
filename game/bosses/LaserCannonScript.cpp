#include "game/bosses/LaserCannonScript.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/bosses/BlackHoleBossBehavior.hpp"

namespace game {

namespace {
constexpr float kLiveFrom = 0.7f;
constexpr float kLiveUntil = 1.7f;
} // namespace

void LaserCannonScript::describe(eng::TypeBuilder<LaserCannonScript>& t) {
    t.field("laser", &LaserCannonScript::laser)
        .field("laserShotSpot", &LaserCannonScript::laserShotSpot)
        .field("bossScript", &LaserCannonScript::bossScript)
        .field("shotSound", &LaserCannonScript::shotSound)
        .field("bossInLaserRange", &LaserCannonScript::bossInLaserRange)
        .field("laserIsActive", &LaserCannonScript::laserIsActive)
        .field("targetBurst", &LaserCannonScript::targetBurst)
        .field("targetsInRange", &LaserCannonScript::targetsInRange)
        .operation("activateLaser", &LaserCannonScript::activateLaser);
}

void LaserCannonScript::activateLaser() {
    if (shotSound) shotSound->play();
    if (!laser.empty()) {
        const eng::Vec3 at = laserShotSpot ? laserShotSpot->transform().position() : transform().position();
        eng::SceneManager::destroy(eng::SceneManager::instantiate(laser.name, at), kLiveUntil);
    }
    startRoutine(goLive());
    startRoutine(goIdle());
}

eng::Routine LaserCannonScript::goLive() {
    co_await eng::seconds(kLiveFrom);
    laserIsActive = true;
}

eng::Routine LaserCannonScript::goIdle() {
    co_await eng::seconds(kLiveUntil);
    laserIsActive = false;
}

void LaserCannonScript::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.gameObject().compareTag("BlackHoleBoss")) bossInLaserRange = true;
    if (other.gameObject().compareTag("Marker")) targetsInRange.emplace_back(&other.gameObject());
}

void LaserCannonScript::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.gameObject().compareTag("BlackHoleBoss")) bossInLaserRange = false;
    if (other.gameObject().compareTag("Marker"))
        std::erase_if(targetsInRange, [&](const auto& target) { return target.get() == &other.gameObject(); });
}

bool LaserCannonScript::burstATarget() {
    std::erase_if(targetsInRange, [](const auto& target) { return !target; });
    if (targetsInRange.empty()) return false;
    eng::GameObject* target = targetsInRange.front().get();
    if (!targetBurst.empty()) eng::SceneManager::instantiate(targetBurst.name, target->transform().position());
    eng::SceneManager::destroy(target);
    targetsInRange.erase(targetsInRange.begin());
    return true;
}

void LaserCannonScript::Update() {
    if (!laserIsActive) return;
    if (burstATarget()) {
        laserIsActive = false;
        return;
    }
    if (!bossInLaserRange) return;
    if (bossScript) bossScript->getShot();
    laserIsActive = false;
}

} // namespace game
