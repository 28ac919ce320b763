#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class SpriteRenderer;
}

namespace game {

// The ogre's colour drift: its sprite glides to a new random colour every second.
class BossColorChange : public eng::Component {
public:
    float timeLeft = 0.f;
    eng::Color targetColor{0.f, 0.f, 0.f, 0.f};
    eng::Handle<eng::SpriteRenderer> renderer;

    static void describe(eng::TypeBuilder<BossColorChange>& t);

    void Start() override;
    void Update() override;
};

} // namespace game
