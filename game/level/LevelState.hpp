#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace game {

// Where the level being played stands: ended, suspended, lost, or out of time on a boss
// level. Every level piece reads it instead of being told: the referee writes the ending,
// the pause menu, the explanation pop-ups and the rate prompt write the pause. One state
// serves a run of the game; the game's setup makes it fresh, as at program start.
class LevelState {
public:
    // True once the level is won or lost; cleared when a level starts.
    bool gameIsOver = false;
    // True while play is suspended (the pause menu, the explanation pop-ups, the rate
    // prompt); it outlives scene changes until whoever set it clears it.
    bool gameIsPaused = false;
    // True once the level is lost: the ogre's shooter stops for good.
    bool levelLost = false;
    // True once a boss outlasted the clock: the cannon fires no more.
    bool bossOutlastedClock = false;
    // The body sprite of the first goo the level took from the player (popped, swallowed or
    // fed to the last laser); empty until one goes.
    std::string lostGoo;

    // Paused or over: what most level pieces stand still for.
    bool standsStill() const { return gameIsOver || gameIsPaused; }

    // The state of the running game.
    static LevelState& current();
    // A fresh run: everything cleared, as at program start.
    static void reset();
    // A level starts: its ending is cleared, a pause carried in stays.
    void startLevel();
    // {"GameIsOver": ..., "GameIsPaused": ...}, as the state dump shows them.
    nlohmann::json flags() const;
};

} // namespace game
