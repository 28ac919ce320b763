#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// A turret head that turns toward its target each frame, covering the fraction
// `speed` × frame time of the shortest remaining turn.
class ShootingSpotRorationScript : public eng::Component {
public:
    float offset = 0.f;
    eng::Handle<eng::GameObject> target;
    float speed = 5.f;

    static void describe(eng::TypeBuilder<ShootingSpotRorationScript>& t);

    void Update() override;

    void setTarget(eng::GameObject* targetObject);
};

} // namespace game
