#include "game/level/LevelState.hpp"

#include <nlohmann/json.hpp>

namespace game {

LevelState& LevelState::current() {
    static LevelState state;
    return state;
}

void LevelState::reset() { current() = LevelState{}; }

void LevelState::startLevel() {
    gameIsOver = false;
    levelLost = false;
    bossOutlastedClock = false;
    lostGoo.clear();
}

nlohmann::json LevelState::flags() const { return {{"GameIsOver", gameIsOver}, {"GameIsPaused", gameIsPaused}}; }

} // namespace game
