#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Animator;
} // namespace eng

namespace game {

// Shakes the camera through its animation; scene events and animations call it.
class Shake : public eng::Component {
public:
    eng::Handle<eng::Animator> camAnim;

    static void describe(eng::TypeBuilder<Shake>& t);

    void CamShake();
};

} // namespace game
