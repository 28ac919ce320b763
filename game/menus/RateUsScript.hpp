#pragma once
#include "game/tutorial/LevelPopUp.hpp"

namespace game {

// The rate prompt over a level: slides in when the level starts and holds the level still
// until the player closes it; once the player has gone to rate the game it never shows again.
class RateUsScript : public LevelPopUp {
public:
    RateUsScript() : LevelPopUp(nullptr) {}

    static void describe(eng::TypeBuilder<RateUsScript>& t);

    void Start() override;

    // Remembers that the player went to rate, then opens the store page.
    void RateUs();
};

} // namespace game
