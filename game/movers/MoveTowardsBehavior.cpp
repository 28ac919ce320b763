#include "game/movers/MoveTowardsBehavior.hpp"

#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void MoveTowardsBehavior::describe(eng::TypeBuilder<MoveTowardsBehavior>& t) { describeTether(t); }

} // namespace game
