#include "game/enemies/ShootingJellyScript.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/controls/ShootingSpotRorationScript.hpp"
#include "game/enemies/GooTargets.hpp"
#include "game/level/GooFace.hpp"
#include "game/level/LevelState.hpp"

namespace game {

namespace {
// From the shot sound to the projectile leaving the muzzle.
constexpr float kShotDelay = 1.4f;
} // namespace

void ShootingJellyScript::describe(eng::TypeBuilder<ShootingJellyScript>& t) {
    t.field("projectile", &ShootingJellyScript::projectile)
        .field("shootingPosition", &ShootingJellyScript::shootingPosition)
        .field("ShootingSpot", &ShootingJellyScript::ShootingSpot)
        .field("TargetMark", &ShootingJellyScript::TargetMark)
        .field("TargetMarkLifeTime", &ShootingJellyScript::TargetMarkLifeTime)
        .field("shotSount", &ShootingJellyScript::shotSount)
        .field("face", &ShootingJellyScript::face)
        .field("angryFace", &ShootingJellyScript::angryFace)
        .field("happyFace", &ShootingJellyScript::happyFace)
        .field("timeBtweenTimeBetweenShots", &ShootingJellyScript::timeBtweenTimeBetweenShots)
        .field("fireSpeed", &ShootingJellyScript::fireSpeed)
        .field("timeCounter", &ShootingJellyScript::timeCounter)
        .field("rotationScript", &ShootingJellyScript::rotationScript)
        .field("targetLocation", &ShootingJellyScript::targetLocation)
        .field("goos", &ShootingJellyScript::goos)
        .field("refToMySelf", &ShootingJellyScript::refToMySelf)
        .field("firedBullet", &ShootingJellyScript::firedBullet)
        .field("tempMark", &ShootingJellyScript::tempMark)
        .field("eyeEffect", &ShootingJellyScript::eyeEffect)
        .field("leftEye", &ShootingJellyScript::leftEye)
        .field("rightEye", &ShootingJellyScript::rightEye)
        .field("effect1", &ShootingJellyScript::effect1)
        .field("effect2", &ShootingJellyScript::effect2)
        .field("isHaveTarget", &ShootingJellyScript::isHaveTarget);
}

void ShootingJellyScript::Start() {
    refToMySelf = gameObject().findChild("ShootingGoo");
    happyFace = GooFace::shown(face.get());
    isHaveTarget = false;
    rotationScript = gameObject().getComponentInChildren<ShootingSpotRorationScript>();
    timeCounter = timeBtweenTimeBetweenShots;
    goos = GooTargets::allGoo();
}

void ShootingJellyScript::Update() {
    if (LevelState::current().standsStill()) return;
    if (timeCounter <= 0.f) {
        // A target taken out of the level since it was chosen is passed over for another.
        if (!targetLocation) chooseTarget();
        if (targetLocation) announceShotAt(*targetLocation);
        timeCounter = timeBtweenTimeBetweenShots;
        chooseTarget();
    } else if (!isHaveTarget) {
        chooseTarget();
    }
    follow(effect1, leftEye);
    follow(effect2, rightEye);
    timeCounter -= eng::Time::deltaTime();
}

void ShootingJellyScript::chooseTarget() {
    targetLocation = GetRandomTargetPosition();
    isHaveTarget = static_cast<bool>(targetLocation);
}

void ShootingJellyScript::announceShotAt(const eng::GameObject& target) {
    if (!TargetMark.empty()) tempMark = eng::SceneManager::instantiate(TargetMark.name, target.transform().position());
    GooFace::show(face.get(), angryFace);
    if (!eyeEffect.empty()) {
        if (leftEye) effect1 = eng::SceneManager::instantiate(eyeEffect.name, leftEye->transform().position());
        if (rightEye) effect2 = eng::SceneManager::instantiate(eyeEffect.name, rightEye->transform().position());
    }
    if (rotationScript) rotationScript->target = tempMark;
    startRoutine(Shoot(fireSpeed));
}

void ShootingJellyScript::follow(const eng::Handle<eng::GameObject>& glow, const eng::Handle<eng::GameObject>& eye) {
    if (glow && eye) glow->transform().setPosition(eye->transform().position());
}

eng::GameObject* ShootingJellyScript::GetRandomTargetPosition() const { return GooTargets::pick(goos, refToMySelf.get()); }

// The speed is the projectile's own business: its template moves it.
eng::Routine ShootingJellyScript::Shoot(float) {
    if (shotSount) shotSount->play();
    co_await eng::seconds(kShotDelay);
    if (!projectile.empty() && shootingPosition) {
        const eng::Vec3 rotation = ShootingSpot ? ShootingSpot->transform().eulerAngles() : eng::Vec3{};
        eng::GameObject* bullet = eng::SceneManager::instantiate(projectile.name, shootingPosition->transform().position(), rotation);
        firedBullet = bullet ? bullet->getComponent<eng::Rigidbody2D>() : nullptr;
    }
    GooFace::show(face.get(), happyFace);
}

} // namespace game
