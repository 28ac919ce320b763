#pragma once
#include "engine/scene_io/AssetName.hpp"
#include "game/levelselect/RecordCodec.hpp"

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

    template <class Self, class Visit>
    static void eachField(Self& self, Visit&& visit) {
        visit("LevelUnlocked", self.LevelUnlocked);
        visit("LevelLocked", self.LevelLocked);
        visit("OneStar", self.OneStar);
        visit("TwoStars", self.TwoStars);
        visit("ThreeStars", self.ThreeStars);
    }
};

} // namespace game

template <>
struct eng::FieldCodec<game::LevelSettings> : game::RecordCodec<game::LevelSettings> {};
