#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class LineRenderer;
} // namespace eng

namespace game {

// A mover tied to another object by a drawn tether, stepping along it each physics step:
// towards the other object for a chaser, straight away from it for a fleer.
class TetherMover : public eng::Component {
public:
    eng::Handle<eng::GameObject> otherObject;
    float speed = 1.f;
    eng::Handle<eng::LineRenderer> line;

    void Start() override;
    void FixedUpdate() override;

protected:
    // +1 chases, -1 flees.
    explicit TetherMover(float direction) : direction_(direction) {}

    // The designer fields every tethered mover shares.
    template <class T>
    static void describeTether(eng::TypeBuilder<T>& t) {
        t.field("otherObject", &TetherMover::otherObject).field("speed", &TetherMover::speed);
    }

private:
    float direction_;
};

} // namespace game
