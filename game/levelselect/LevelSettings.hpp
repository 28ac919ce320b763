#pragma once
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// The sprites of one level on the map: its marker when open and when locked, and its
// star display for one, two and three stars.
struct LevelSettings {
    static constexpr const char* kTypeName = "LevelSettings";

    eng::SpriteName LevelUnlocked;
    eng::SpriteName LevelLocked;
    eng::SpriteName OneStar;
    eng::SpriteName TwoStars;
    eng::SpriteName ThreeStars;

    static void describe(eng::TypeBuilder<LevelSettings>& t);
};

} // namespace game
