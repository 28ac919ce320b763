#pragma once
#include "game/tutorial/LevelPopUp.hpp"

namespace game {

// An explanation pop-up over a level (the object named "TutorialPopUp"): slides in when
// the level starts and holds the level still until the player closes it.
class tutorialScript : public LevelPopUp {
public:
    tutorialScript() : LevelPopUp("EASE IN") {}

    static void describe(eng::TypeBuilder<tutorialScript>& t);

    // Finds the pause button (hidden or not) and holds the level.
    void Start() override;
};

} // namespace game
