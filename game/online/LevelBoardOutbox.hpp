#pragma once
#include "game/replay/ReplayLine.hpp"

namespace game {

// Won lines on their way to the level boards. A won line waits in the progress store, one
// for each level (a better line replaces a worse one still waiting; the board keeps only a
// name's best), until it goes under the player's registered name. A line leaves the store
// once the service has answered it, so a line is never lost to a lost connection, and once
// answered it is never sent again. One post is on its way at a time.
class LevelBoardOutbox {
public:
    LevelBoardOutbox() = delete;

    // Keeps a won line to be posted.
    static void keep(const ReplayLine& line);
    // Sends the waiting lines, one after another, when the player has a registered name;
    // lines the network cannot carry now wait for the next call.
    static void sendWaiting();
    // Whether `line` stands ahead of `other` on their level's board: fewer moves, then a
    // quicker win; on the boss levels the quicker win first.
    static bool isBetter(const ReplayLine& line, const ReplayLine& other);
    // The boss levels, 30 and 60, rank the quickest win first.
    static bool isBossLevel(int level) { return level == 30 || level == 60; }
    // The level's number on the boards (1 to 60), or 0 for a scene that is no level.
    static int levelNumber(const std::string& scene);
};

} // namespace game
