#include "game/hazards/MoveTowardsBehavior.hpp"

#include "engine/scene_io/TypeBuilder.hpp"

namespace game {

void MoveTowardsBehavior::describe(eng::TypeBuilder<MoveTowardsBehavior>& t) { describeTether(t); }

} // namespace game
