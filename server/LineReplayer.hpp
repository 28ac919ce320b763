#pragma once
#include "server/LevelStore.hpp"

#include <chrono>
#include <string>

namespace board {

// Replays a posted line through the game itself: the game program, headless, on the level
// files the service was started with, in a process of its own with a budget of time and
// memory, so a hostile line can neither hang nor crash the service. The line is measured
// against its bounds before anything runs.
class LineReplayer {
public:
    struct Budget {
        size_t lineBytes = 65536;
        size_t events = 5000;
        long frames = 6000; // 100 s: the longest level's clock, its pop-ups and its panel
        std::chrono::seconds time{20};
        size_t memoryBytes = size_t{2} << 30; // 0: no limit (a sanitized game reserves far more)
    };

    // `assets` empty: the game's own assets folder.
    LineReplayer(std::string gameProgram, std::string assets, Budget budget);
    LineReplayer(std::string gameProgram, std::string assets) : LineReplayer(std::move(gameProgram), std::move(assets), Budget{}) {}

    Verdict replay(const LevelPost& post) const;

    // The game program of the build or install this program belongs to: "plinkora" in the
    // folder above the running program's own.
    static std::string gameBesideThisProgram();

private:
    // Why the line is refused before it runs ("" when it may run).
    std::string outOfBounds(const std::string& line) const;
    Verdict judge(const LevelPost& post, const std::string& folder) const;

    std::string game_;
    std::string assets_;
    Budget budget_;
};

} // namespace board
