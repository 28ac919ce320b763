// What recording a run costs: level 1 played through its clock with no finger down, and
// with a finger sweeping empty space on every frame (an event recorded each frame, the
// recorder's busiest case short of its cap); then the recorded line turned into its stored
// text, as a win does once. Frames a second, events recorded and the line's size in bytes.
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "game/HeadlessGame.hpp"
#include "game/replay/RunRecorder.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>

namespace {

// Level 1's clock, with the frames that open its win panel.
constexpr int kFrames = 15 * 60 - 10;

std::unique_ptr<game::HeadlessGame> startLevelOne(bool sweeping) {
    game::HeadlessGame::Setup setup;
    setup.folders = {PLINKORA_ASSETS, PLINKORA_GENERATED};
    auto game = std::make_unique<game::HeadlessGame>(std::move(setup));
    game->load("Level1");
    if (sweeping) {
        const nlohmann::json script{{"events",
                                     {{{"frame", 2},
                                       {"drag", {{"from", {-7.5, 4.0}}, {"to", {-7.5, -4.0}}, {"frames", kFrames - 4}}}}}}};
        game->play(eng::InputScript::parse(script, "sweep"));
    }
    return game;
}

game::RunRecorder& recorderOf(game::HeadlessGame& game) {
    return *game.scene().find("Canvas")->getComponent<game::RunRecorder>();
}

void playLevelOne(benchmark::State& state, bool sweeping) {
    for (auto _ : state) {
        auto game = startLevelOne(sweeping);
        const auto began = std::chrono::steady_clock::now();
        game->step(kFrames);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(took.count());
        state.counters["fps"] = kFrames / took.count();
        state.counters["events"] = recorderOf(*game).events;
    }
}

void lineToText(benchmark::State& state) {
    auto game = startLevelOne(true);
    game->step(kFrames);
    game::RunRecorder& recorder = recorderOf(*game);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = recorder.currentLine().toText();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["events"] = recorder.events;
    state.counters["bytes"] = static_cast<double>(bytes);
}

int registerCases() {
    eng::Log::setQuiet(true);
    benchmark::RegisterBenchmark("Level1/no finger", playLevelOne, false)
        ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Level1/finger sweeping every frame", playLevelOne, true)
        ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("line of the sweeping run to its stored text", lineToText)->Unit(benchmark::kMillisecond);
    return 0;
}
const int registered = registerCases();

} // namespace
