#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Rigidbody2D;
}

namespace game {

// A cannon's shot: it falls back under gravity when it hits nothing and is removed once it
// has dropped below the level.
class CannonShot : public eng::Component {
public:
    eng::Handle<eng::Rigidbody2D> body;
    float boundY = -8.92f;

    static void describe(eng::TypeBuilder<CannonShot>& t);

    void Awake() override;
    void FixedUpdate() override;
};

} // namespace game
