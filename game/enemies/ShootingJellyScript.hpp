#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {
class AudioSource;
class Rigidbody2D;
} // namespace eng

namespace game {

class ShootingSpotRorationScript;

// An enemy jelly that sits in place and shoots at the goo pieces in turn. Each shot is
// announced: the target is marked where it stands, the jelly's face turns angry, its eyes
// glow and its gun turns to the mark; the shot leaves 1.4 s after the shot sound.
class ShootingJellyScript : public eng::Component {
public:
    eng::PrefabName projectile;
    eng::Handle<eng::GameObject> shootingPosition;
    eng::Handle<eng::GameObject> ShootingSpot;
    eng::PrefabName TargetMark;
    float TargetMarkLifeTime = 0.f;
    eng::Handle<eng::AudioSource> shotSount;
    eng::Handle<eng::GameObject> face;
    eng::SpriteName angryFace;
    eng::SpriteName happyFace;
    float timeBtweenTimeBetweenShots = 3.f;
    float fireSpeed = 0.f;
    float timeCounter = 3.f;
    eng::Handle<ShootingSpotRorationScript> rotationScript;
    eng::Handle<eng::GameObject> targetLocation;
    std::vector<eng::Handle<eng::GameObject>> goos;
    eng::Handle<eng::GameObject> refToMySelf;
    eng::Handle<eng::Rigidbody2D> firedBullet;
    eng::Handle<eng::GameObject> tempMark;
    eng::PrefabName eyeEffect;
    eng::Handle<eng::GameObject> leftEye;
    eng::Handle<eng::GameObject> rightEye;
    eng::Handle<eng::GameObject> effect1;
    eng::Handle<eng::GameObject> effect2;
    bool isHaveTarget = false;

    static void describe(eng::TypeBuilder<ShootingJellyScript>& t);

    void Start() override;
    void Update() override;

    // One of the goo pieces, never the jelly's own body; nullptr when none is left.
    eng::GameObject* GetRandomTargetPosition() const;
    // The shot: its sound, 1.4 s, then the projectile from the muzzle along the gun.
    eng::Routine Shoot(float fireSpeed);

private:
    void chooseTarget();
    void announceShotAt(const eng::GameObject& target);
    static void follow(const eng::Handle<eng::GameObject>& glow, const eng::Handle<eng::GameObject>& eye);
};

} // namespace game
