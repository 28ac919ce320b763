/*
 * Exposes the box's centre and half-size to the engine's reflection under fixed names.
 */
#include "game/levelselect/CameraBounds.hpp"

#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void CameraBounds::describe(eng::TypeBuilder<CameraBounds>& t) {
    t.field("center", &CameraBounds::center)
        .field("extents", &CameraBounds::extents);
}

} // namespace game
