#pragma once
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "engine/ui/Image.hpp"
#include "game/levelselect/LevelSettings.hpp"

namespace game {

// One level on the map, in map order: its marker (whose drawn area is also where it is
// tapped), its star display, the build index of its scene and what the store says of it.
struct LevelList {
    static constexpr const char* kTypeName = "LevelList";

    eng::Handle<eng::Image> LevelObject;
    eng::Handle<eng::Image> Stats;
    // Build index of the level's scene, and the suffix of its stored keys.
    int LevelIndex = 0;
    bool unlocked = false;
    bool isFinished = false;
    int starsCount = 0;
    LevelSettings levelSettings;
    // Folding state of the designer's editing view; the game never reads them.
    bool expandLevelList = true;
    bool expandLevelSettings = true;

    static void describe(eng::TypeBuilder<LevelList>& t);
};

} // namespace game
