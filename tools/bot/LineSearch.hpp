#pragma once
#include "Player.hpp"

#include "engine/runtime/AssetFolders.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace bot {

class Gunner;
class Holder;
class LaserGunner;
class LevelRun;
class Tapper;
class Roofer;

// One line of play on a level and a seed, and how it ended.
struct Line {
    bool won = false;
    int moves = 0;
    int threeStarMoves = 0, twoStarMoves = 0, oneStarMoves = 0;
    float clockLeft = 0.f; // seconds on the level clock at the end
    long frames = 0;
    nlohmann::json script;
    std::string how; // which player or stored line made it

    // Won with fewer moves, or as few with more time left (a boss beaten sooner).
    bool betterThan(const Line& other) const;
};

// Whether a person's hand can play the script: one finger, at a person's speed, pausing
// after each lift.
bool withinLimits(const nlohmann::json& script);

// Plays one level on one seed: as a player of a given style, or by replaying a stored
// script. Every player plays within a person's limits (see Player and Sight). Runs repeat
// exactly, so the best of many players' lines is a line to keep.
class LineSearch {
public:
    LineSearch(const eng::AssetFolders& folders, std::string scene, std::uint32_t seed);

    Line play(const Style& style, const std::string& how) const;
    Line replay(const nlohmann::json& script, const std::string& how) const;
    // The best line of the players below (only the first without search) and of `stored`.
    Line best(bool search, const std::optional<nlohmann::json>& stored) const;

    // The players a search tries, the plain one first.
    static std::vector<Style> styles();

private:
    // Everything a player does with their one finger, and what it holds down.
    struct Hand {
        const Player& player;
        const Gunner& gunner;
        LaserGunner& lasers;
        Roofer& roofer;
        Holder& holder;
        const Tapper& tapper;
        std::optional<eng::Vec2> holding; // where the finger holds a piece of ammunition over the loader
        bool pressing = false;            // the finger is down to halt a goo
    };

    static long act(LevelRun& run, Hand& hand, const Sight& sight);

    const eng::AssetFolders& folders_;
    std::string scene_;
    std::uint32_t seed_;
};

} // namespace bot
