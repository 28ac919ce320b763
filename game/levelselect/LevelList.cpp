/*
 * Registers one map level's record with reflection. The progress fields are registered as well,
 * because the values set there stay in force for a level that has no stored progress.
 */
#include "game/levelselect/LevelList.hpp"

#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void LevelList::describe(eng::TypeBuilder<LevelList>& t) {
    t.field("LevelObject", &LevelList::LevelObject)
        .field("Stats", &LevelList::Stats)
        .field("LevelIndex", &LevelList::LevelIndex)
        .field("unlocked", &LevelList::unlocked)
        .field("isFinished", &LevelList::isFinished)
        .field("starsCount", &LevelList::starsCount)
        .field("levelSettings", &LevelList::levelSettings)
        .field("expandLevelList", &LevelList::expandLevelList)
        .field("expandLevelSettings", &LevelList::expandLevelSettings);
}

} // namespace game
