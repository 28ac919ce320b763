#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Animator;
class SpriteRenderer;
} // namespace eng

namespace game {

// A laser beam's look: its parts appear when its own appearance animation calls Spawned,
// then the lights flicker and the beam's width trembles every frame.
class LaserScript : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> laser;
    eng::Handle<eng::SpriteRenderer> glow;
    eng::Handle<eng::SpriteRenderer> lightStart;
    eng::Handle<eng::SpriteRenderer> lightMiddle;
    eng::Handle<eng::Animator> laserAnim;
    bool spawned = false;

    static void describe(eng::TypeBuilder<LaserScript>& t);

    void Update() override;

    // The beam is up.
    void Spawned();
};

} // namespace game
