#pragma once
#include <filesystem>
#include <string>

namespace bot {

// A level's three move marks, set from human play: three stars for the fewest moves a
// person needs on the level's seeds plus a little slack (one move or 15 %, whichever is
// more), then two and one stars each a quarter further on (at least two moves).
struct StarMarks {
    int three = 0, two = 0, one = 0;

    // `fewest` is the most moves any of the seeds needed on its best line.
    static StarMarks from(int fewest);

    // Writes the marks over the level canvas's in a scene file, keeping the rest of its
    // text as it is; false with `problem` set when the file holds no marks to replace.
    bool writeInto(const std::filesystem::path& scene, std::string& problem) const;
};

} // namespace bot
