// The frame loop under a level-sized load: 100 goo-like pieces moved toward random
// points by a per-frame component, each with a trigger capsule, and 50 falling bodies.
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene_io/SceneLoader.hpp"
#include "game/HeadlessGame.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// Walks toward a random point and picks a new one on arrival, like a wandering goo.
class Wanderer : public eng::Component {
public:
    float speed = 2.f;
    static void describe(eng::TypeBuilder<Wanderer>& t) { t.field("speed", &Wanderer::speed); }
    void Update() override {
        eng::Vec3 p = transform().position();
        if (eng::Vec2::distance(p.xy(), target_) < 0.05f)
            target_ = {eng::Random::rangeFloat(-8.f, 8.f), eng::Random::rangeFloat(-4.f, 4.f)};
        eng::Vec2 next = eng::Vec2::moveTowards(p.xy(), target_, speed * eng::Time::deltaTime());
        transform().setPosition({next.x, next.y, p.z});
    }

private:
    eng::Vec2 target_;
};

// Falls through the level and starts again at the top, as hazards keep coming.
class Faller : public eng::Component {
public:
    void FixedUpdate() override {
        auto* body = gameObject().getComponent<eng::Rigidbody2D>();
        if (body && body->position().y < -6.f) {
            body->setPosition({body->position().x, 6.f});
            body->setVelocity({});
        }
    }
};

std::string benchFolder() {
    static std::string folder = [] {
        auto dir = std::filesystem::temp_directory_path() / "plinkora-bench";
        std::filesystem::create_directories(dir / "scenes");
        nlohmann::json objects = nlohmann::json::array();
        for (int i = 0; i < 100; ++i) {
            objects.push_back({{"name", "Goo" + std::to_string(i)},
                               {"tag", "Bubbles"},
                               {"position", {-8.f + 0.16f * i, -4.f + 0.08f * i}},
                               {"components",
                                {{{"type", "Wanderer"}},
                                 {{"type", "CapsuleCollider2D"}, {"isTrigger", true}, {"size", {0.5, 0.8}}}}}});
        }
        for (int i = 0; i < 50; ++i) {
            objects.push_back({{"name", "Rock" + std::to_string(i)},
                               {"position", {-8.f + 0.32f * i, 6.f - 0.24f * i}},
                               {"components",
                                {{{"type", "Rigidbody2D"}, {"gravityScale", 0.2}},
                                 {{"type", "CircleCollider2D"}, {"radius", 0.15}},
                                 {{"type", "Faller"}}}}});
        }
        std::ofstream(dir / "scenes" / "bench.json") << nlohmann::json{{"objects", objects}}.dump();
        std::ofstream(dir / "build_settings.json") << R"({"scenes": ["bench"]})";
        std::ofstream(dir / "settings.json") << "{}";
        return dir.string();
    }();
    return folder;
}

// The game over the bench's own scene, with its two extra components.
std::unique_ptr<game::HeadlessGame> makeGame() {
    game::HeadlessGame::Setup setup;
    setup.folders = {benchFolder(), benchFolder()};
    auto made = std::make_unique<game::HeadlessGame>(std::move(setup));
    eng::ComponentRegistry::global().add<Wanderer>("Wanderer");
    eng::ComponentRegistry::global().add<Faller>("Faller");
    return made;
}

// One frame holding exactly one physics step, nothing drawn.
void BM_FrameWithOnePhysicsStep(benchmark::State& state) {
    auto game = makeGame();
    game->load("bench");
    eng::Engine& engine = game->engine();
    for (int i = 0; i < 10; ++i) engine.frame(eng::Time::fixedDeltaTime());
    for (auto _ : state) engine.frame(eng::Time::fixedDeltaTime());
}
BENCHMARK(BM_FrameWithOnePhysicsStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Reading the same scene from its JSON file and waking it.
void BM_LoadSceneFromJson(benchmark::State& state) {
    auto game = makeGame();
    for (auto _ : state) {
        std::vector<std::string> errors;
        eng::SceneLoader loader(game->engine().assets(), game->engine().prefabs());
        auto scene = loader.load("bench", 0, errors);
        scene->releaseActivation();
        benchmark::DoNotOptimize(scene);
    }
}
BENCHMARK(BM_LoadSceneFromJson)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
