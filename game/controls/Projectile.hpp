#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Rigidbody2D;
}

namespace game {

// A piece that animation events or controls can launch with one strong push.
class Projectile : public eng::Component {
public:
    eng::Handle<eng::Rigidbody2D> body;

    static void describe(eng::TypeBuilder<Projectile>& t);

    void Awake() override;

    // A push of random strength along the x axis turned by `angle` degrees, for one physics step.
    void shoot(float angle);
};

} // namespace game
