#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {
class AudioSource;
class CapsuleCollider2D;
class Collider2D;
} // namespace eng

namespace game {

class GameMaster;

// A goo piece that charges up every few seconds: for a moment and a half it looks angry,
// crackles, and its contact area grows to two and a half times its size, so a neighbour
// that was safe a moment ago is touched. Like any goo piece, the level is lost when another
// goo piece or a projectile touches it.
class electricGooScript : public eng::Component {
public:
    // How many times its own size the contact area grows to during a shock.
    static constexpr float kShockGrowth = 2.5f;

    eng::SpriteName angryFace;
    eng::SpriteName happyFace;
    eng::SpriteName angryGoo;
    eng::SpriteName happyGoo;
    eng::Handle<eng::GameObject> face;
    bool isAngry = false;
    float timeBtweenShocks = 5.f;
    float ShockPhaseTime = 1.5f;
    eng::PrefabName shockEffect;
    eng::Handle<eng::CapsuleCollider2D> electricAreaCollider;
    eng::Vec2 colliderSize;
    eng::Handle<eng::GameObject> effect;
    eng::Handle<eng::GameObject> PePosition;
    eng::Handle<eng::AudioSource> electric;
    eng::Handle<GameMaster> gm;
    std::vector<eng::SoundName> popSrc;
    eng::SoundName failSrc;
    eng::Handle<eng::AudioSource> fail;
    eng::Handle<eng::AudioSource> pop;
    std::vector<eng::Handle<eng::AudioSource>> allSounds;
    eng::PrefabName deathEffect;

    static void describe(eng::TypeBuilder<electricGooScript>& t);

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    bool died_ = false; // a goo dies on its first deadly touch only
    void sizeContactArea();
    void shock();
    void calmDown();
    void showLook(const eng::SpriteName& faceSprite, const eng::SpriteName& body);
    void stopSound();
};

} // namespace game
