#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {
class AudioSource;
class Collider2D;
} // namespace eng

namespace game {

class GameMaster;

// A goo piece that follows the finger. Each new grab is one move; touching another goo
// piece or a projectile kills it and loses the level.
class DragAndDrop : public eng::Component {
public:
    bool moveAllowed = false;
    eng::Handle<eng::Collider2D> col;
    eng::PrefabName selectionEffect;
    eng::PrefabName deathEffect;
    eng::Handle<GameMaster> gm;
    std::vector<eng::SoundName> popSrc;
    eng::SoundName failSrc;
    eng::Handle<eng::AudioSource> fail;
    eng::Handle<eng::AudioSource> pop;
    std::vector<eng::Handle<eng::AudioSource>> allSounds;

    static void describe(eng::TypeBuilder<DragAndDrop>& t);

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    bool died_ = false; // a goo dies on its first deadly touch only
    void grab();
    void moveTo(eng::Vec2 p);
    void release();
    bool touches(eng::Vec2 p) const;
};

} // namespace game
