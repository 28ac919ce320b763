#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Animator;
}

namespace game {

// A star that flies to the achievements panel's star counter, plays its ending there and
// goes away.
class moveToSpotUIScript : public eng::Component {
public:
    static constexpr float kEndingSeconds = 0.3f;

    eng::Handle<eng::Animator> effectAnimator;
    eng::Vec3 targetPosition;
    // Units per second: reference pixels for an interface element, world units otherwise.
    float speed = 10.f;
    bool isAnimationActive = false;

    static void describe(eng::TypeBuilder<moveToSpotUIScript>& t);

    void Awake() override;
    void FixedUpdate() override;

private:
    eng::Routine ending();

    bool hasTarget_ = false;
};

} // namespace game
