#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Animator;
class AudioSource;
class Collider2D;
} // namespace eng

namespace game {

class GameMaster;

// A goo piece of the player's that cannot be moved: a touch only wobbles it. It dies like
// any goo piece when another goo piece or a projectile touches it.
class CantDragIt : public eng::Component {
public:
    eng::Handle<GameMaster> gm;
    eng::Handle<eng::Collider2D> col;
    eng::Handle<eng::Animator> anim;
    eng::PrefabName deathEffect;
    eng::Handle<eng::AudioSource> fail;

    static void describe(eng::TypeBuilder<CantDragIt>& t);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    bool died_ = false; // a goo dies on its first deadly touch only
};

} // namespace game
