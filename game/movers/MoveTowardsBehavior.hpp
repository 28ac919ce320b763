#pragma once
#include "game/movers/TetherMover.hpp"

namespace game {

// A chaser: each physics step it closes on the other object along its tether, and once on
// it, stays on it while the other moves slower than it does.
class MoveTowardsBehavior : public TetherMover {
public:
    MoveTowardsBehavior() : TetherMover(1.f) {}

    static void describe(eng::TypeBuilder<MoveTowardsBehavior>& t);
};

} // namespace game
