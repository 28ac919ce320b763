// plinkora-bot: plays levels headless as a player would and keeps the best winning line of
// each level and seed as an input script, assets/solutions/<scene>.<seed>.json.
//
//   plinkora-bot [--assets DIR] [--seeds 1,2,3 | --seeds 1-20] [--no-search] [--dry-run]
//                [--lines-to DIR] [--stars] SCENE... | all
//
// Every line is played within a person's limits: one finger, no faster than a finger moves,
// a pause after each lift, and a moment to notice each new threat.
//
// Per level and seed it reports whether the line won, its moves against the level's three
// thresholds and the time left on the clock. --no-search plays only the plain player and
// writes nothing: a baseline that shows where a level is won on some seeds and not others.
// --lines-to keeps every best line, lost ones too, to be replayed and watched. --stars sets
// the level's move marks from its lines (see StarMarks) when every seed is won.
#include "LineSearch.hpp"
#include "StarMarks.hpp"

#include "engine/core/Log.hpp"
#include "engine/runtime/AssetFolders.hpp"
#include "game/HeadlessGame.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct Options {
    std::string assetsDir;
    std::vector<std::uint32_t> seeds{1, 2, 3};
    bool search = true;
    bool write = true;
    std::string linesTo; // where every best line goes, won or lost, to be watched
    bool stars = false;  // set the levels' move marks from their lines
    std::vector<std::string> scenes;
};

std::vector<std::uint32_t> parseSeeds(const std::string& text) {
    std::vector<std::uint32_t> seeds;
    if (const size_t dash = text.find('-'); dash != std::string::npos) {
        for (unsigned long s = std::stoul(text.substr(0, dash)); s <= std::stoul(text.substr(dash + 1)); ++s)
            seeds.push_back(static_cast<std::uint32_t>(s));
        return seeds;
    }
    size_t start = 0;
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        seeds.push_back(static_cast<std::uint32_t>(std::stoul(text.substr(start, comma - start))));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return seeds;
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc)
            o.assetsDir = argv[++i];
        else if (arg == "--seeds" && i + 1 < argc)
            o.seeds = parseSeeds(argv[++i]);
        else if (arg == "--no-search")
            o.search = o.write = false;
        else if (arg == "--lines-to" && i + 1 < argc)
            o.linesTo = argv[++i];
        else if (arg == "--dry-run")
            o.write = false;
        else if (arg == "--stars")
            o.stars = true;
        else if (!arg.empty() && arg[0] != '-')
            o.scenes.push_back(arg);
        else
            throw std::invalid_argument(arg);
    }
    if (o.scenes.empty() || o.seeds.empty()) throw std::invalid_argument("no scene");
    return o;
}

fs::path solutionFile(const eng::AssetFolders& folders, const std::string& scene, std::uint32_t seed) {
    return fs::path(folders.assets) / "solutions" / (scene + "." + std::to_string(seed) + ".json");
}

// The line kept so far for a level and seed: the bot's own, else an older hand-made one (one
// per seed named "-seed<N>", or one for every seed).
std::optional<nlohmann::json> stored(const fs::path& file, const std::string& scene, std::uint32_t seed) {
    const fs::path folder = file.parent_path();
    for (const fs::path& candidate : {file, folder / (scene + "-seed" + std::to_string(seed) + ".json"),
                                      folder / (scene + ".json")}) {
        std::ifstream in(candidate);
        if (in) return nlohmann::json::parse(in, nullptr, false);
    }
    return std::nullopt;
}

// One event a line, so that a change to a line reads as a change to its moves.
void writeScript(const fs::path& file, const nlohmann::json& script) {
    std::ofstream out(file);
    out << "{\"events\": [";
    const auto& events = script["events"];
    for (size_t i = 0; i < events.size(); ++i) out << (i ? ",\n  " : "\n  ") << events[i].dump();
    out << "\n]}\n";
}

void report(const std::string& scene, std::uint32_t seed, const bot::Line& line, const char* note) {
    std::printf("%-8s seed %-3u %-4s moves %2d (three %d, two %d, one %d)  time left %5.1f s  %s%s\n", scene.c_str(),
                seed, line.won ? "won" : "LOST", line.moves, line.threeStarMoves, line.twoStarMoves, line.oneStarMoves,
                line.clockLeft, line.how.c_str(), note);
}

// Finds the best line of a level on a seed, keeps it when it stands, and reports it; the
// moves of the kept line.
std::optional<int> playSeed(const Options& options, const eng::AssetFolders& folders, const std::string& scene,
                            std::uint32_t seed) {
    const bot::LineSearch search(folders, scene, seed);
    const fs::path file = solutionFile(folders, scene, seed);
    const bot::Line line = search.best(options.search, options.search ? stored(file, scene, seed) : std::nullopt);
    // The line is kept only when its script alone, replayed from the start, wins as well,
    // and a person's hand could play it.
    const bot::Line again = search.replay(line.script, line.how);
    const bool human = bot::withinLimits(line.script);
    const bool kept = line.won && again.won && again.moves == line.moves && human;
    if (kept && options.write) writeScript(file, line.script);
    if (!options.linesTo.empty()) writeScript(fs::path(options.linesTo) / fs::path(file).filename(), line.script);
    report(scene, seed, line,
           !line.won || kept ? "" : human ? "  (its replay differs: not kept)" : "  (beyond a hand: not kept)");
    return kept ? std::optional<int>(line.moves) : std::nullopt;
}

void setStars(const eng::AssetFolders& folders, const std::string& scene, int fewest) {
    const bot::StarMarks marks = bot::StarMarks::from(fewest);
    std::string problem;
    if (marks.writeInto(fs::path(folders.assets) / "scenes" / (scene + ".json"), problem))
        std::printf("%-8s marks set: three %d, two %d, one %d\n", scene.c_str(), marks.three, marks.two, marks.one);
    else
        std::fprintf(stderr, "plinkora-bot: %s\n", problem.c_str());
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const std::exception&) {
        std::cerr << "usage: plinkora-bot [--assets DIR] [--seeds 1,2,3|1-20] [--no-search] [--dry-run] [--lines-to DIR] "
                     "[--stars] SCENE...|all\n";
        return 2;
    }
    const eng::AssetFolders folders = eng::AssetFolders::find(options.assetsDir);
    if (folders.assets.empty()) {
        std::cerr << "plinkora-bot: no assets folder beside the program; name one with --assets DIR\n";
        return 2;
    }
    // A line a level and seed, shown as it comes even when the output goes to a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    eng::Log::setQuiet(true);

    std::vector<std::string> scenes = options.scenes;
    if (scenes.size() == 1 && scenes[0] == "all") scenes = game::HeadlessGame::levels(folders.assets);
    int lost = 0;
    for (const std::string& scene : scenes) {
        int won = 0;
        int fewest = 0; // the most moves any seed's kept line needed
        for (std::uint32_t seed : options.seeds) {
            const std::optional<int> moves = playSeed(options, folders, scene, seed);
            won += moves.has_value();
            fewest = std::max(fewest, moves.value_or(0));
        }
        std::printf("%-8s won %d of %zu seeds\n", scene.c_str(), won, options.seeds.size());
        const int lostHere = static_cast<int>(options.seeds.size()) - won;
        if (options.stars && options.write && !lostHere) setStars(folders, scene, fewest);
        lost += lostHere;
    }
    return lost ? 1 : 0;
}
