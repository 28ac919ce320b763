#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class SpriteRenderer;
} // namespace eng

namespace game {

// Circles another object at a fixed distance, following it wherever it goes; its trail goes
// out with its sprite.
class OrbitScript : public eng::Component {
public:
    eng::Handle<eng::GameObject> baseGoo;
    eng::Handle<eng::SpriteRenderer> sprit;
    float orbitDistance = 10.f;
    float orbitDegreesPerSec = 180.f;

    static void describe(eng::TypeBuilder<OrbitScript>& t);

    void FixedUpdate() override;
    // After every other per-frame move, so the circle is drawn around where the centre ended up.
    void LateUpdate() override;
};

} // namespace game
