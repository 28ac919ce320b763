/*
 * Registers the sprites one level can show on the map, so that each level in the list can have its
 * own look.
 */
#include "game/levelselect/LevelSettings.hpp"

#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void LevelSettings::describe(eng::TypeBuilder<LevelSettings>& t) {
    t.field("LevelUnlocked", &LevelSettings::LevelUnlocked)
        .field("LevelLocked", &LevelSettings::LevelLocked)
        .field("OneStar", &LevelSettings::OneStar)
        .field("TwoStars", &LevelSettings::TwoStars)
        .field("ThreeStars", &LevelSettings::ThreeStars);
}

} // namespace game
