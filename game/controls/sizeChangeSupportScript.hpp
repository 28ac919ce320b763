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

class GameMaster;

// Death on contact for a goo that is not dragged (one that swells or sprints): touching
// another goo piece or a projectile pops it and loses the level.
class sizeChangeSupportScript : public eng::Component {
public:
    eng::PrefabName deathEffect;
    eng::Handle<GameMaster> gm;
    std::vector<eng::SoundName> popSrc;
    eng::SoundName failSrc;
    eng::Handle<eng::AudioSource> fail;
    eng::Handle<eng::AudioSource> pop;
    std::vector<eng::Handle<eng::AudioSource>> allSounds;

    static void describe(eng::TypeBuilder<sizeChangeSupportScript>& t);

    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    bool died_ = false; // a goo dies on its first deadly touch only
};

} // namespace game
