#pragma once

namespace game {

// Whoever decides a level's outcome, as the pieces below the level controller see it: a goo
// that dies loses the level, and the skip-level advertisement skips it or leaves for the map.
class Referee {
public:
    virtual ~Referee() = default;
    virtual void GameOver() = 0;
    // The level counts as finished without stars, and the map opens.
    virtual void skipLevel() = 0;
    virtual void GoToLevelSelectionScene() = 0;
};

} // namespace game
