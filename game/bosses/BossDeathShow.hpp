#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class SpriteRenderer;
} // namespace eng

namespace game {

// A boss's death as the player sees it, on the boss's death effect: the camera shakes and
// the screen flashes white a few times while the burst flies, before the win panel. With
// reduced motion (or reduced quality) the burst flies alone.
class BossDeathShow : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> flash; // a screen-wide white sprite
    int flashes = 3;
    float seconds = 1.2f;        // how long the flashes and the shake last
    float shakeStrength = 0.45f; // world units

    static void describe(eng::TypeBuilder<BossDeathShow>& t);

    void Start() override;
    void Update() override;

private:
    float elapsed_ = 0.f;
};

} // namespace game
