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
}

void LaserCannonScript::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.gameObject().compareTag("BlackHoleBoss")) bossInLaserRange = false;
}

void LaserCannonScript::Update() {
    if (!laserIsActive || !bossInLaserRange) return;
    if (bossScript) bossScript->getShot();
    laserIsActive = false;
}

} // namespace game
