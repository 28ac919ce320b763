#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Animator;
class AudioSource;
} // namespace eng

namespace game {

class GameMaster;
class HealthBarScript;

// The ogre: paces between `minX` and `maxX`, takes a hit from every cannon shot that touches
// it, shows its health on its bar, and dies on the last hit, winning the level.
class BossMovment : public eng::Component {
public:
    float minX = 0.f;
    float maxX = 0.f;
    eng::Vec3 targetPosition{};
    float speed = 0.f;
    int boosHitCount = 5;
    eng::PrefabName deathEffect;
    eng::PrefabName hitEffect;
    eng::Handle<GameMaster> gm;
    eng::Handle<eng::Animator> animator;
    eng::Handle<HealthBarScript> healthBar;
    float health = 1.f;
    eng::Handle<eng::AudioSource> getHitsound;

    static void describe(eng::TypeBuilder<BossMovment>& t);

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    eng::Vec3 GetNextPoosition() const;
    void GetHit();
    void reduceHealthBar();
    void Death();

private:
    bool dead_ = false; // a second shot in the killing moment finds the ogre already gone
};

} // namespace game
