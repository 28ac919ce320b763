/*
 * Gives the engine tests a running engine and a component that logs its hooks. The recorders all
 * append to one static list, so the order of calls can be compared across objects. Building a
 * CoreFixture registers the recorder, resets the clock and empties that list before it makes the
 * engine; the test then starts a scene by name and moves on with frames().
 */
#pragma once
#include "engine/runtime/Engine.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/store/MemoryStore.hpp"

#include <string>
#include <vector>

// A component that writes down every hook it hears, for the frame-order tests.
class HookRecorder : public eng::Component {
public:
    static std::vector<std::string>& calls() {
        static std::vector<std::string> c;
        return c;
    }
    float delay = 0.f;
    eng::Handle<eng::GameObject> other;

    static void describe(eng::TypeBuilder<HookRecorder>& t) { t.field("delay", &HookRecorder::delay).field("other", &HookRecorder::other); }

    void Awake() override {
        calls().push_back("Awake");
        // Started from Awake and not Start, so the routine is already waiting when the first frame
        // begins.
        startRoutine(steps());
    }
    void OnEnable() override { calls().push_back("OnEnable"); }
    void OnDisable() override { calls().push_back("OnDisable"); }
    void Start() override { calls().push_back("Start"); }
    void FixedUpdate() override { calls().push_back("FixedUpdate"); }
    void Update() override { calls().push_back("Update"); }
    void advance(float) override { calls().push_back("advance"); }
    void LateUpdate() override { calls().push_back("LateUpdate"); }
    void OnDestroy() override { calls().push_back("OnDestroy"); }

private:
    // Runs through once and ends, so each of its two entries appears at most once per Awake.
    eng::Routine steps() {
        co_await eng::physicsStep();
        calls().push_back("after physics step");
        co_await eng::nextFrame();
        calls().push_back("after frame");
    }
};

// An engine over the fixture scenes in tests/engine/fixtures, with service doubles.
class CoreFixture {
public:
    static constexpr float kStep = 0.02f;

    CoreFixture() {
        // Must come before a scene is started, because scene files refer to the component by this
        // name.
        eng::ComponentRegistry::global().add<HookRecorder>("HookRecorder");
        eng::Time::reset();
        HookRecorder::calls().clear();
        engine = std::make_unique<eng::Engine>(eng::AssetLocator(fixtures(), fixtures()),
                                               eng::BuildSettings::load(fixtures() + "/build_settings.json"),
                                               eng::Services::doubles(std::make_unique<eng::MemoryStore>()));
    }

    static std::string fixtures() { return std::string(PLINKORA_TESTS_DIR) + "/engine/fixtures"; }
    eng::Scene& scene() { return engine->activeScene(); }
    // By default a frame lasts exactly one physics step, so each frame brings one FixedUpdate
    // while the time scale is 1.
    void frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    }

    std::unique_ptr<eng::Engine> engine;
};
