// Every level of the game run headless as a played run would be, nothing drawn: frames a
// second and how many times faster than real time (frames of 1/60 s) the level simulates.
#include "engine/app/EngineComponents.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/scene_io/BuildSettings.hpp"
#include "engine/store/MemoryStore.hpp"
#include "game/GameRegistration.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

constexpr int kFrames = 3000;
constexpr float kFrame = 1.f / 60.f;

void runLevel(benchmark::State& state, const std::string& level) {
    const std::string assets = PLINKORA_ASSETS;
    eng::Settings settings = eng::Settings::load(assets + "/settings.json");
    eng::RunSetup run;
    run.settings = &settings;
    run.screenWidth = 1280;
    run.screenHeight = 720;
    run.seed = 1;
    for (auto _ : state) {
        game::resetGameFlags();
        eng::Engine engine(eng::AssetLocator(assets, PLINKORA_GENERATED),
                           eng::BuildSettings::load(assets + "/build_settings.json"),
                           eng::Services::doubles(std::make_unique<eng::MemoryStore>()), run);
        engine.start(level);
        auto began = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) engine.frame(kFrame);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
        state.counters["fps"] = kFrames / took.count();
        state.counters["xRealTime"] = kFrames * kFrame / took.count();
    }
}

// "Level" and a number: a level scene, not the level map.
bool isLevel(const std::string& scene) {
    const std::string digits = scene.rfind("Level", 0) == 0 ? scene.substr(5) : "";
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Registers one case per level in build order; a level listed but not made yet is skipped.
int registerLevels() {
    eng::registerEngineComponents();
    game::registerGameComponents();
    eng::Log::setQuiet(true);
    const std::string assets = PLINKORA_ASSETS;
    const auto build = eng::BuildSettings::load(assets + "/build_settings.json");
    for (const std::string& scene : build.scenes())
        if (isLevel(scene) && std::filesystem::exists(assets + "/scenes/" + scene + ".json"))
            benchmark::RegisterBenchmark(scene.c_str(), runLevel, scene)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    return 0;
}
const int registered = registerLevels();

} // namespace
