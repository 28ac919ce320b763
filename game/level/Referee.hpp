#pragma once

namespace game {

// Whoever decides a level's outcome, as the goo see it: a goo that dies loses the level.
class Referee {
public:
    virtual ~Referee() = default;
    virtual void GameOver() = 0;
};

} // namespace game
