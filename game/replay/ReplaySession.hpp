#pragma once
#include "game/replay/ReplayLine.hpp"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace game {

// Where a replayed line comes from: a level's stored winning line, the player's own best,
// or a line of the leaderboard.
enum class ReplaySource { Solution, Own, Board };

// The replay being watched. It outlives the scene changes it makes: `play` loads the line's
// level with the line's seed, and from the level's first frame the line's touches are the
// game's while the watcher's own touches reach only the replay's controls (ReplayPlayer).
// A replay reads and writes a scratch store, so that it never changes progress, moves, stars
// or challenges: a copy of the player's store for their own line, an empty one (as the line
// was found) for the others.
class ReplaySession {
public:
    ReplaySession() = delete;

    // Plays `line` in its level; false, with the reason in `error`, when it cannot be played
    // (no such level, or touches that are no input script).
    static bool play(const ReplayLine& line, ReplaySource source, std::string* error = nullptr);
    // Plays the active level's stored winning line ("Show me"); false when it has none.
    static bool showMe();

    // A replay is loading or playing, or has ended and shows its panel.
    static bool active();
    // The line's level is loading and has not woken yet.
    static bool loading();
    static const ReplayLine& line();
    static ReplaySource source();
    static int buildIndex();
    // The frame of the line now playing (the level's frames since it woke).
    static long frame();

    // The replay's level has woken: true when it is the level the replay loaded, and from
    // its next frame on the line plays.
    static bool beginInLevel();
    // The line is over (the level was won or lost, or the watcher stopped it): its touches
    // stop and the watcher's touches are the game's again.
    static void stopFeeding();
    // The replay is left: the progress store is back and nothing plays.
    static void end();
    // The replay of a board line is left for that level's board: as `end`, and the
    // leaderboard screen then opens on the level (`takeBoardToReopen`).
    static void endForBoard();
    // The build index of the level whose board a replay was left for, once; nothing when
    // the screen is opened any other way.
    static std::optional<int> takeBoardToReopen();

    // {"playing": true, "source": "solution" | "own" | "board", "level", "seed", "frame"}, or
    // {"playing": false}.
    static nlohmann::json describe();
    static const char* sourceName(ReplaySource source);
};

} // namespace game
