#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class CapsuleCollider2D;
class Rigidbody2D;
} // namespace eng

namespace game {

// Lets a freshly made object fly clear for half a second of game time, then makes it solid
// and brings it to rest, once. An object whose collider is already on is left alone.
class ignoreColliderAtStart : public eng::Component {
public:
    float timer = 0.5f;
    eng::Handle<eng::CapsuleCollider2D> collider;
    eng::Handle<eng::Rigidbody2D> rb;
    bool firstTimeEnable = true;

    static void describe(eng::TypeBuilder<ignoreColliderAtStart>& t);

    void Start() override;
    void Update() override;
};

} // namespace game
