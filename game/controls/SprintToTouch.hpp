#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Collider2D;
} // namespace eng

namespace game {

// A goo that runs toward the finger while it slides, at no more than `speed` units a second;
// a finger held still, or a touch that begins on the goo itself, does not move it.
class SprintToTouch : public eng::Component {
public:
    eng::Handle<eng::Collider2D> col;
    float speed = 5.f;

    static void describe(eng::TypeBuilder<SprintToTouch>& t);

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void stepToward(eng::Vec2 point);
};

} // namespace game
