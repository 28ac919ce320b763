/*
 * Binds each member of the challenge record to the key it has in scene files and the state dump.
 */
#include "game/achievements/Achivment.hpp"

#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void Achivment::describe(eng::TypeBuilder<Achivment>& t) {
    t.field("id", &Achivment::id)
        .field("description", &Achivment::description)
        .field("stars", &Achivment::stars)
        .field("status", &Achivment::status)
        .field("progression", &Achivment::progression);
}

} // namespace game
