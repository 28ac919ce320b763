#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class AudioSource;
}

namespace game {

// The cannon of cannon levels: its barrel keeps pointing at the target, and each piece of
// ammunition its loader takes fires one shot at once. Once a boss outlasts the clock it fires no more.
class CannonMovment : public eng::Component {
public:
    eng::Handle<eng::GameObject> target;
    eng::PrefabName smokeEffect;
    eng::Handle<eng::GameObject> shootingPosition;
    eng::PrefabName projectile;
    eng::SoundName shootClip;
    eng::Handle<eng::AudioSource> audioSource;
    bool gameOver = false;

    static void describe(eng::TypeBuilder<CannonMovment>& t);

    void Awake() override;
    void Update() override;

    // One shot pushed out of the muzzle with `fireSpeed` as a force for one physics step.
    void Shoot(float fireSpeed);
    void setGameOver();

private:
    // A boss that outlasted the clock ends the cannon's firing.
    void noteTimeUp();
};

} // namespace game
