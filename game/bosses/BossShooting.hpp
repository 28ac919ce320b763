#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class AudioSource;
class SpriteRenderer;
} // namespace eng

namespace game {

// The ogre's shooter: releases a projectile at random intervals while the ogre's sprite is
// shown, until the level is lost.
class BossShooting : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> sprit;
    eng::PrefabName projectile;
    float timer = 1.f;
    bool isGameOver = false;
    eng::SoundName shootClip;
    eng::Handle<eng::AudioSource> audioSource;

    static void describe(eng::TypeBuilder<BossShooting>& t);

    void Start() override;
    void FixedUpdate() override;

    void setGameOver();

private:
    bool spriteShown() const;
    void shoot();
};

} // namespace game
