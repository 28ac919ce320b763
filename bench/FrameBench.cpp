// The frame loop under a level-sized load: 100 goo-like pieces moved toward random
// points by a per-frame component, each with a trigger capsule, and 50 falling bodies, on a
// field 16 by 8 units. Scaled as the peer's bench is (bench/frame-vs-peer.sh): BENCH_K=k
// multiplies every count by k, on the same field (crowded) or, with BENCH_WIDE=1, on a field
// k times wider (the same density).
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene_io/SceneLoader.hpp"
#include "game/HeadlessGame.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// The scale the environment asks for: how many times the objects, and the field's half width.
struct Scale {
    int k = 1;
    float halfWidth = 8.f;
};

Scale scale() {
    Scale s;
    if (const char* k = std::getenv("BENCH_K")) s.k = std::max(1, std::atoi(k));
    const char* wide = std::getenv("BENCH_WIDE");
    if (wide && std::string(wide) == "1") s.halfWidth *= static_cast<float>(s.k);
    return s;
}

// Walks toward a random point and picks a new one on arrival, like a wandering goo.
class Wanderer : public eng::Component {
public:
    float speed = 2.f;
    float halfWidth = 8.f; // of the field
    static void describe(eng::TypeBuilder<Wanderer>& t) {
        t.field("speed", &Wanderer::speed).field("halfWidth", &Wanderer::halfWidth);
    }
    void Update() override {
        eng::Vec3 p = transform().position();
        if (eng::Vec2::distance(p.xy(), target_) < 0.05f)
            target_ = {eng::Random::rangeFloat(-halfWidth, halfWidth), eng::Random::rangeFloat(-4.f, 4.f)};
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
        // Looked up on each physics step, and an object without a body is left alone.
        auto* body = gameObject().getComponent<eng::Rigidbody2D>();
        if (body && body->position().y < -6.f) {
            body->setPosition({body->position().x, 6.f});
            // Without clearing the velocity, the body would carry the speed of its last fall into
            // the next and gain more with each pass.
            body->setVelocity({});
        }
    }
};

std::string benchFolder() {
    static std::string folder = [] {
        const Scale at = scale();
        auto dir = std::filesystem::temp_directory_path() /
                   ("plinkora-bench-" + std::to_string(at.k) + "-" + std::to_string(static_cast<int>(at.halfWidth)));
        std::filesystem::create_directories(dir / "scenes");
        nlohmann::json objects = nlohmann::json::array();
        const int goos = 100 * at.k, rocks = 50 * at.k;
        const float w = at.halfWidth;
        for (int i = 0; i < goos; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(goos);
            objects.push_back({{"name", "Goo" + std::to_string(i)},
                               {"tag", "Bubbles"},
                               {"position", {-w + 2.f * w * share, -4.f + 8.f * share}},
                               {"components",
                                {{{"type", "Wanderer"}, {"halfWidth", w}},
                                 {{"type", "CapsuleCollider2D"}, {"isTrigger", true}, {"size", {0.5, 0.8}}}}}});
        }
        for (int i = 0; i < rocks; ++i) {
            const float share = static_cast<float>(i) / static_cast<float>(rocks);
            objects.push_back({{"name", "Rock" + std::to_string(i)},
                               {"position", {-w + 2.f * w * share, 6.f - 12.f * share}},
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
