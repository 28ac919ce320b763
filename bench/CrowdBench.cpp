// Level3 with four thousand goo dropped on one point after its own objects (8,000 goo
// objects; the splats of their popping take the scene to its budget of 20,000): the seconds
// to load it and play 60 frames headless, and the peak memory of the process afterwards.
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "game/HeadlessGame.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr int kGoo = 4000;
constexpr int kFrames = 60;

// A folder holding the crowded level as a scene of its own.
fs::path writeCrowdedLevel() {
    const fs::path folder = fs::temp_directory_path() / ("plinkora-crowd-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    nlohmann::json level = nlohmann::json::parse(std::ifstream(std::string(PLINKORA_ASSETS) + "/scenes/Level3.json"));
    for (int i = 0; i < kGoo; ++i)
        level["objects"].push_back({{"name", "Crowd" + std::to_string(i)}, {"prefab", "Goo"}, {"position", {0.5, 0.5, 0}}});
    std::ofstream(folder / "CrowdedLevel.json") << level.dump();
    return folder;
}

void BM_FourThousandGooOnOnePoint(benchmark::State& state) {
    eng::Log::setQuiet(true);
    const fs::path folder = writeCrowdedLevel();
    for (auto _ : state) {
        game::HeadlessGame::Setup setup;
        setup.folders = {PLINKORA_ASSETS, PLINKORA_GENERATED};
        setup.sceneFolders = {folder.string()};
        game::HeadlessGame game(std::move(setup));
        const auto began = std::chrono::steady_clock::now();
        game.load("CrowdedLevel");
        game.step(kFrames);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
        state.counters["objects"] = static_cast<double>(game.scene().objectCount());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    fs::remove_all(folder);
}
BENCHMARK(BM_FourThousandGooOnOnePoint)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

} // namespace
