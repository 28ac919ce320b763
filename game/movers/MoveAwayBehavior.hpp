#pragma once
#include "game/movers/TetherMover.hpp"

namespace game {

// A fleer: each physics step it backs straight away from the other object along its tether;
// standing exactly on the other object it has no way to go and stays.
class MoveAwayBehavior : public TetherMover {
public:
    MoveAwayBehavior() : TetherMover(-1.f) {}

    static void describe(eng::TypeBuilder<MoveAwayBehavior>& t);
};

} // namespace game
