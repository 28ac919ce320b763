#include "StarMarks.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace bot {
namespace {
// `percent` of `moves` in whole moves (never more than that share), and at least `least`.
int slack(int moves, int percent, int least) { return std::max(least, moves * percent / 100); }

// Replaces the whole number after `"key": ` in `text`; false when the key is missing.
bool replaceNumber(std::string& text, const std::string& key, int value) {
    const std::string quoted = "\"" + key + "\":";
    size_t at = text.find(quoted);
    if (at == std::string::npos) return false;
    at += quoted.size();
    while (at < text.size() && text[at] == ' ') ++at;
    size_t end = at;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
    if (end == at) return false;
    text.replace(at, end - at, std::to_string(value));
    return true;
}
} // namespace

StarMarks StarMarks::from(int fewest) {
    StarMarks marks;
    marks.three = fewest + slack(fewest, 15, 1);
    marks.two = marks.three + slack(marks.three, 25, 2);
    marks.one = marks.two + slack(marks.two, 25, 2);
    return marks;
}

bool StarMarks::writeInto(const std::filesystem::path& scene, std::string& problem) const {
    std::ifstream in(scene);
    if (!in) {
        problem = scene.string() + ": cannot be read";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (!replaceNumber(text, "threeStarMoves", three) || !replaceNumber(text, "twoStarMoves", two) ||
        !replaceNumber(text, "oneStarMoves", one)) {
        problem = scene.string() + ": no threeStarMoves, twoStarMoves and oneStarMoves on its level canvas";
        return false;
    }
    std::ofstream(scene) << text;
    return true;
}

} // namespace bot
