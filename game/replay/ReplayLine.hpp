#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

// One line of play in a level: the level, the seed it was played on and the touches, an
// input script ({"events": [...]}, frames counted from the level's first frame), with the
// moves it made and the frame it ended on. The same seed and the same touches give the
// same run, so a line plays back to its own result.
struct ReplayLine {
    std::string level; // the scene name, "Level5"
    std::uint32_t seed = 0;
    std::string script; // compact JSON, as the JSON library writes it
    int moves = 0;
    long frames = 0;

    // The stored form: {"level", "seed", "moves", "frames", "script": {"events": [...]}}.
    std::string toText() const;
    // A line from its stored form; nothing when the text is not one.
    static std::optional<ReplayLine> fromText(const std::string& text);
    // The stored winning line of a level on a seed (assets/solutions/<level>.<seed>.json),
    // with its moves and end counted from its touches; nothing when there is none.
    static std::optional<ReplayLine> stored(const std::string& level, std::uint32_t seed);
    // The stored line of a level on the lowest seed that has one; nothing when none has.
    static std::optional<ReplayLine> storedFor(const std::string& level);
};

} // namespace game
