#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {
class AudioSource;
class Collider2D;
} // namespace eng

namespace game {

class BlackHoleBossBehavior;

// A laser cannon whose trigger area is its range. Each shot's beam can hurt from 0.7 s to
// 1.7 s after firing and lands at most one hit: it bursts a target (an object tagged
// "Marker") in range then, or else hits the black hole if the hole is in range. Every shot
// shares the one live flag.
class LaserCannonScript : public eng::Component {
public:
    eng::PrefabName laser;
    eng::Handle<eng::GameObject> laserShotSpot;
    eng::Handle<BlackHoleBossBehavior> bossScript;
    eng::Handle<eng::AudioSource> shotSound;
    bool bossInLaserRange = true;
    bool laserIsActive = false;
    eng::PrefabName targetBurst;                            // shown where a target bursts
    std::vector<eng::Handle<eng::GameObject>> targetsInRange; // the targets inside the range now

    static void describe(eng::TypeBuilder<LaserCannonScript>& t);

    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    // Fires one beam.
    void activateLaser();

private:
    // Bursts the first target still in range; whether there was one.
    bool burstATarget();
    eng::Routine goLive();
    eng::Routine goIdle();
};

} // namespace game
