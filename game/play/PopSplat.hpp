#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class SpriteRenderer;
} // namespace eng

namespace game {

// The splat a popped goo leaves: created where the goo died, it takes that goo's own body
// sprite, flattened, so the player sees which goo went and where, and throws drops of the
// goo's colour. It stays until the outcome panel covers it.
class PopSplat : public eng::Component {
public:
    eng::Handle<eng::SpriteRenderer> body; // the flattened goo
    float squashX = 1.45f;
    float squashY = 0.7f;

    static void describe(eng::TypeBuilder<PopSplat>& t);

    void Awake() override;
};

} // namespace game
