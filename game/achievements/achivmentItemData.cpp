/*
 * Registers the token's challenge record as a field that can be reached by name.
 */
#include "game/achievements/achivmentItemData.hpp"

#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void achivmentItemData::describe(eng::TypeBuilder<achivmentItemData>& t) { t.field("achivment", &achivmentItemData::achivment); }

} // namespace game
