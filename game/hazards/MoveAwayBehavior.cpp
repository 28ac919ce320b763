#include "game/hazards/MoveAwayBehavior.hpp"

#include "engine/scene_io/TypeBuilder.hpp"

namespace game {

void MoveAwayBehavior::describe(eng::TypeBuilder<MoveAwayBehavior>& t) { describeTether(t); }

} // namespace game
