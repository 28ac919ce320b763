#include "engine/runtime/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/QualitySettings.hpp"
#include "engine/device/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/EffectComponents.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/SightListener.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/store/MemoryStore.hpp"

#include <gtest/gtest.h>

namespace {

// Counts the notices that its object went out of sight.
class SightProbe : public eng::SightListener {
public:
    int vanished = 0;
    void OnBecameInvisible() override { ++vanished; }
};

std::string fixtures() { return std::string(PLINKORA_TESTS_DIR) + "/engine/fixtures"; }

// The scene fx_effects on a 1280 x 720 screen: a main camera at the origin (10 units high,
// 72 pixels a unit), "Confetti" (a burst of 40 that removes itself when done), "Comet"
// (a trail) and "Wire" (a line from -1 to 1 in its own space, with a SightProbe).
class EffectsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        eng::registerRenderComponents();
        eng::registerEffectComponents();
        // The scene file names this component, so it has to be registered before start() loads the
        // scene.
        eng::ComponentRegistry::global().add<SightProbe>("SightProbe");
        eng::Time::reset();
        eng::Log::clear();
        eng::Log::setQuiet(true);
        eng::Screen::setSize(1280, 720);
    }
    void TearDown() override {
        // The engine goes first, so no effect is still alive when the global quality level changes
        // back for the tests that follow.
        engine.reset();
        eng::QualitySettings::setLevel(eng::QualitySettings::kFull);
    }

    // A fresh run of the scene at a quality level (effects read it when they wake).
    void start(int quality) {
        // Takes down the previous run before the clock and the quality change under it; a test may
        // call start() several times.
        engine.reset();
        eng::Time::reset();
        eng::QualitySettings::setLevel(quality);
        engine = std::make_unique<eng::Engine>(eng::AssetLocator(fixtures(), fixtures()),
                                               eng::BuildSettings({"fx_effects"}),
                                               eng::Services::doubles(std::make_unique<eng::MemoryStore>()));
        engine->start("fx_effects");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame(kFrame);
    }
    eng::GameObject* find(const std::string& name) { return engine->activeScene().find(name); }

    std::unique_ptr<eng::Engine> engine;
};

TEST_F(EffectsTest, BurstEmitsTheQualitysShareAndTheEffectRemovesItselfWhenDone) {
    struct Case {
        int quality;
        int emitted;
    };
    // The burst of 40 comes out whole at level 5, as a quarter at level 2 (10) and as a tenth at
    // level 0 (4).
    for (Case c : {Case{5, 40}, Case{2, 10}, Case{0, 4}}) {
        start(c.quality);
        auto* confetti = find("Confetti")->getComponent<eng::ParticleEffect>();
        EXPECT_EQ(confetti->emittedCount(), c.emitted) << "quality " << c.quality;
        EXPECT_EQ(confetti->particleCount(), c.emitted);
        frames(12); // 0.2 s: every particle lives 0.2 to 0.3 s
        EXPECT_TRUE(confetti->isPlaying());
        // 24 frames make 0.4 s in all, past the longest particle life of 0.3 s, so the effect has
        // had time to finish and remove its object. `confetti` must not be used after this.
        frames(12);
        EXPECT_EQ(find("Confetti"), nullptr) << "stop action destroy, quality " << c.quality;
    }
}

TEST_F(EffectsTest, TrailsAreLaidAtFullQualityAndOffAtReducedUnlessEssential) {
    struct Case {
        int quality;
        bool essential;
        int laid;
    } cases[] = {
        {eng::QualitySettings::kFull, false, 10},
        {eng::QualitySettings::kReduced, false, 0},
        {eng::QualitySettings::kReduced, true, 10},
    };
    for (const Case& c : cases) {
        start(c.quality);
        eng::GameObject* comet = find("Comet");
        auto* trail = comet->getComponent<eng::TrailRenderer>();
        // Set after the scene has loaded but before its first frame, so it holds for every point
        // of the trail.
        trail->essential = c.essential;
        for (int i = 0; i < 10; ++i) {
            comet->transform().setPosition({0.2f * static_cast<float>(i), 0.f});
            frames(1);
        }
        EXPECT_EQ(trail->positionCount(), c.laid) << "quality " << c.quality << ", essential " << c.essential;
        if (c.laid > 0) {
            // The object moves 0.2 units a frame from 0, so its tenth position is 9 * 0.2 = 1.8.
            EXPECT_NEAR(trail->getPosition(c.laid - 1).x, 1.8f, 1e-4f) << "the newest point is last";
        }
    }
}

TEST_F(EffectsTest, ObjectHearsOnceWhenItsLineLeavesTheMainCameraView) {
    start(eng::QualitySettings::kFull);
    eng::GameObject* wire = find("Wire");
    auto* probe = wire->getComponent<SightProbe>();
    const eng::Camera* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);

    wire->transform().setPosition({2.f, 0.f});
    frames(2);
    eng::ScreenRect rect = wire->getComponent<eng::LineRenderer>()->screenRect(*camera);
    // The camera looks at the origin, which is pixel 640 across; two units to the right at 72
    // pixels each give 784.
    EXPECT_FLOAT_EQ(rect.center().x, 640.f + 2.f * 72.f) << "the points follow the object";
    // The line is 2 units long, 144 pixels, and the further 0.1 unit adds 7.2, giving 151.2 in
    // all.
    EXPECT_FLOAT_EQ(rect.w, 2.f * 72.f + 0.1f * 72.f);
    EXPECT_EQ(probe->vanished, 0);

    // The view reaches about 8.9 units to each side and 5 up and down, so 30 is well outside
    // either way.
    wire->transform().setPosition({30.f, 0.f});
    frames(3);
    EXPECT_EQ(probe->vanished, 1) << "once, not every frame it stays away";
    // Back in view for one frame, because only a line that has been seen again can go out of sight
    // a second time.
    wire->transform().setPosition({0.f, 0.f});
    frames(1);
    wire->transform().setPosition({0.f, -30.f});
    frames(1);
    EXPECT_EQ(probe->vanished, 2);
}

} // namespace

TEST(Quality, ReducedQualityHoldsTheWindowToThirtyFramesAndFullRunsFree) {
    // Pairs of level and frame limit, where 0 means no limit. Levels 2 and 3 stand on either side
    // of the change.
    const std::pair<int, int> cases[] = {{0, 30}, {2, 30}, {3, 0}, {5, 0}};
    for (auto [level, fps] : cases) {
        eng::QualitySettings::setLevel(level);
        EXPECT_EQ(eng::QualitySettings::maxFramesPerSecond(), fps) << "level " << level;
    }
    // The level is global, so put it back for whatever test runs next in this process.
    eng::QualitySettings::setLevel(eng::QualitySettings::kFull);
}
