#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class AudioSource;
class CapsuleCollider2D;
class Collider2D;
} // namespace eng

namespace game {

class GameMaster;

// A goo piece that shuttles between two end markers. Every few seconds it holds still and
// charges with a buzz, then races at four times its speed with an angry face for a while.
// Like any goo piece, the level is lost when another goo piece or a projectile touches it.
class TwoPointsPatrolScript : public eng::Component {
public:
    eng::Handle<eng::GameObject> pos1;
    eng::Handle<eng::GameObject> pos2;
    float speed = 1.f;
    float fastSpeed = 4.f;
    float normalspeed = 1.f;
    eng::Handle<eng::CapsuleCollider2D> col;
    eng::Vec3 Bound1;
    eng::Vec3 Bound2;
    eng::Handle<eng::GameObject> startPos;
    eng::Vec3 nextPos;
    eng::SpriteName angryFace;
    eng::SpriteName happyFace;
    eng::Handle<eng::GameObject> face;
    bool isAngry = false;
    float timeBtweenAngryPhase = 5.f;
    float timeBtweenAngryPhaseCounter = 5.f;
    float AngryPhaseTime = 3.f;
    float angryPhaseTimeCounter = 3.f;
    eng::PrefabName electricEffect;
    eng::Handle<eng::GameObject> effect;
    bool isChargeAnimationRuning = false;
    eng::Handle<eng::AudioSource> charge;
    eng::Handle<eng::AudioSource> death;
    eng::PrefabName deatheffect;
    eng::Handle<GameMaster> gm;

    static void describe(eng::TypeBuilder<TwoPointsPatrolScript>& t);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // At an end marker, heads for the other one.
    void updateNextDestenation();
    // Removes the goo with everything under it.
    void DestorySelf();

private:
    bool died_ = false; // a goo dies on its first deadly touch only
    void angryCycle();
    void becomeAngry();
    void calmDown();
    eng::Vec3 atOwnDepth(const eng::GameObject* marker) const;
};

} // namespace game
