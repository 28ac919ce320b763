// plinkora-sheet: a contact sheet of levels, each at 2 s of play and at half its clock, to
// look over a page of levels at a glance.
//
//   plinkora-sheet OUT.png [--size WxH] [--seed N] LEVEL... | all
//
// It runs the game program beside it headless for each picture, playing the level's stored
// line for the seed (or, without one, only closing its opening pop-ups), then lays the pictures out four levels to a row, each level
// as two pictures side by side: at 2 s, then at half its clock. It prints which level each
// row holds.
#include "ContactSheet.hpp"

#include "engine/runtime/AssetFolders.hpp"
#include "game/HeadlessGame.hpp"

#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {
constexpr int kLevelsPerRow = 4;
constexpr int kThumbDivisor = 4; // each picture a quarter of the screen's size
constexpr long kFramesPerSecond = 60;
// The pop-ups' closing taps, 0.3 s apart, as the level bot makes them.
constexpr long kPopUpClosed = 101;

struct Options {
    std::string out;
    int width = 1280, height = 720;
    std::string seed = "1";
    std::vector<std::string> levels;
};

std::string text(const fs::path& file) {
    std::stringstream all;
    all << std::ifstream(file).rdbuf();
    return all.str();
}

// The level's clock as its scene sets it on the level canvas.
float clockOf(const nlohmann::json& scene) {
    for (const auto& object : scene["objects"])
        if (object.value("prefab", "") == "LevelCanvas")
            return object["set"]["GameMaster"].value("timer", 30.f);
    return 30.f;
}

// Runs the game program with `args`, no shell between; true when it exits 0.
bool runGame(const fs::path& program, std::vector<std::string> args) {
    args.insert(args.begin(), program.string());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Its log lines are of no use here.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    return spawned && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Options parse(int argc, char** argv, const std::string& assets) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2 || o.width < 16 || o.height < 16)
                throw std::invalid_argument(arg);
        } else if (arg == "--seed" && i + 1 < argc) {
            o.seed = std::to_string(std::stoul(argv[++i]));
        } else if (arg == "all") {
            const auto all = game::HeadlessGame::levels(assets);
            o.levels.insert(o.levels.end(), all.begin(), all.end());
        } else if (game::HeadlessGame::isLevel(arg)) {
            o.levels.push_back(arg);
        } else if (o.out.empty() && arg.size() > 4 && arg.ends_with(".png")) {
            o.out = arg;
        } else {
            throw std::invalid_argument(arg);
        }
    }
    if (o.out.empty() || o.levels.empty()) throw std::invalid_argument("nothing to do");
    return o;
}
} // namespace

int main(int argc, char** argv) {
    const eng::AssetFolders folders = eng::AssetFolders::find("");
    const fs::path program = fs::path(argv[0]).parent_path() / "plinkora";
    Options options;
    try {
        options = parse(argc, argv, folders.assets);
    } catch (const std::exception&) {
        std::cerr << "usage: plinkora-sheet OUT.png [--size WxH] [--seed N] LEVEL...|all\n";
        return 2;
    }
    const fs::path work = fs::temp_directory_path() / ("plinkora-sheet-" + std::to_string(getpid()));
    fs::create_directories(work);
    const int rows = static_cast<int>((options.levels.size() + kLevelsPerRow - 1) / kLevelsPerRow);
    sheet::ContactSheet sheet(2 * kLevelsPerRow, rows, options.width / kThumbDivisor, options.height / kThumbDivisor);
    const std::string size = std::to_string(options.width) + "x" + std::to_string(options.height);
    int failed = 0;
    for (size_t i = 0; i < options.levels.size(); ++i) {
        const std::string& level = options.levels[i];
        const fs::path scene = fs::path(folders.assets) / "scenes" / (level + ".json");
        const std::string sceneText = text(scene);
        const nlohmann::json doc = nlohmann::json::parse(sceneText, nullptr, false);
        // The clock stands still while an opening pop-up shows.
        nlohmann::json events = nlohmann::json::array();
        if (sceneText.find("tutorial_PopUp") != std::string::npos)
            events.push_back({{"frame", 80}, {"click", "TutorialCanvas/TutorialPopUp/Card/CloseButton"}});
        if (sceneText.find("RateUsPopUp") != std::string::npos)
            events.push_back({{"frame", 100}, {"click", "RateCanvas/RateUsPopUp/Card/LaterButton"}});
        const long start = events.empty() ? 0 : kPopUpClosed;
        // Played by its stored line for the seed where there is one, else left alone.
        fs::path input = fs::path(folders.assets) / "solutions" / (level + "." + options.seed + ".json");
        if (!fs::exists(input)) {
            input = work / "input.json";
            std::ofstream(input) << nlohmann::json{{"events", events}}.dump();
        }
        const long half = start + static_cast<long>(clockOf(doc) * kFramesPerSecond / 2);
        for (long frames : {start + 2 * kFramesPerSecond, half}) {
            const fs::path shot = work / (level + "-" + std::to_string(frames) + ".png");
            const bool ran = runGame(program, {"--headless", "--scene", level, "--seed", options.seed, "--size", size,
                                               "--frames", std::to_string(frames), "--input", input.string(),
                                               "--screenshot", shot.string()});
            failed += !(ran && sheet.add(shot.string()));
        }
        if (i % kLevelsPerRow == 0) std::printf("row %zu:", i / kLevelsPerRow + 1);
        std::printf(" %s", level.c_str());
        if (i % kLevelsPerRow == kLevelsPerRow - 1 || i + 1 == options.levels.size()) std::printf("\n");
    }
    fs::remove_all(work);
    if (!sheet.save(options.out)) {
        std::cerr << "plinkora-sheet: cannot write " << options.out << "\n";
        return 1;
    }
    if (failed) std::cerr << "plinkora-sheet: " << failed << " pictures could not be made\n";
    return failed ? 1 : 0;
}
