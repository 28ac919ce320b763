#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// The ogre's projectile: flies straight along its own down direction and bursts on the
// first target mark or goo it meets. A mark it hits is gone; a goo dies of the contact on
// its own side.
class IronManProjectileBehaviourScript : public eng::Component {
public:
    float speed = 0.f;
    eng::PrefabName destoryEffect;
    eng::PrefabName hitEffect;
    eng::Vec3 effectPoint{};

    static void describe(eng::TypeBuilder<IronManProjectileBehaviourScript>& t);

    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    void DestoryProjectile(bool isHit);

private:
    bool burst_ = false; // a projectile bursts once, even on two contacts in one step
};

} // namespace game
