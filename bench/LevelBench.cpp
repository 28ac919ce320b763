// Every level of the game played headless by its stored seed-1 line, as the program replays
// it, nothing drawn, from the first frame until the level is won or lost: frames a second
// and how many times faster than real time (frames of 1/60 s) the level simulates. A level
// without a stored line is played without input.
#include "engine/core/Log.hpp"
#include "engine/inspect/InputScript.hpp"
#include "game/HeadlessGame.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>

namespace {

// Room after the clock for a level that is neither won nor lost.
constexpr float kExtraSeconds = 4.f;
constexpr int kFramesBetweenLooks = 15;

void runLevel(benchmark::State& state, const std::string& level) {
    const std::string line = std::string(PLINKORA_ASSETS) + "/solutions/" + level + ".1.json";
    for (auto _ : state) {
        game::HeadlessGame::Setup setup;
        setup.folders = {PLINKORA_ASSETS, PLINKORA_GENERATED};
        game::HeadlessGame game(std::move(setup));
        game.load(level);
        if (std::filesystem::exists(line)) game.play(eng::InputScript::load(line));
        const long last = std::lround((game.result().timeLeft + kExtraSeconds) / game::HeadlessGame::kFrame);
        auto began = std::chrono::steady_clock::now();
        // The outcome is read a quarter second at a time, so that reading it costs nothing.
        while (game.frame() < last && !game.result().won && !game.result().lost) game.step(kFramesBetweenLooks);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        const double frames = static_cast<double>(game.frame());
        state.SetIterationTime(took.count());
        state.counters["frames"] = frames;
        state.counters["fps"] = frames / took.count();
        state.counters["xRealTime"] = frames * game::HeadlessGame::kFrame / took.count();
    }
}

// Registers one case per level in build order; a level listed but not made yet is skipped.
int registerLevels() {
    eng::Log::setQuiet(true);
    for (const std::string& scene : game::HeadlessGame::levels(PLINKORA_ASSETS))
        benchmark::RegisterBenchmark(scene.c_str(), runLevel, scene)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return 0;
}
const int registered = registerLevels();

} // namespace
