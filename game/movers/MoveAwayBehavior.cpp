#include "game/movers/MoveAwayBehavior.hpp"

#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void MoveAwayBehavior::describe(eng::TypeBuilder<MoveAwayBehavior>& t) { describeTether(t); }

} // namespace game
