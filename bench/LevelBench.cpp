// Every level of the game run headless as a played run would be, nothing drawn: frames a
// second and how many times faster than real time (frames of 1/60 s) the level simulates.
#include "engine/core/Log.hpp"
#include "game/HeadlessGame.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kFrames = 3000;

void runLevel(benchmark::State& state, const std::string& level) {
    for (auto _ : state) {
        game::HeadlessGame::Setup setup;
        setup.folders = {PLINKORA_ASSETS, PLINKORA_GENERATED};
        game::HeadlessGame game(std::move(setup));
        game.load(level);
        auto began = std::chrono::steady_clock::now();
        game.step(kFrames);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
        state.counters["fps"] = kFrames / took.count();
        state.counters["xRealTime"] = kFrames * game::HeadlessGame::kFrame / took.count();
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
