// One engine, one context: what an engine installs when it is made is the run's own and
// is gone when the engine goes; component names stay bound to one type.
#include "engine/runtime/Engine.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/store/MemoryStore.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Marker : public eng::Component {};
class OtherMarker : public eng::Component {};

std::string fixtures() { return std::string(PLINKORA_TESTS_DIR) + "/engine/fixtures"; }

// Each call hands its own store to the service doubles and returns an engine that is already
// started on the one name its build settings list.
std::unique_ptr<eng::Engine> makeEngine(std::unique_ptr<eng::KeyValueStore> store) {
    auto engine = std::make_unique<eng::Engine>(eng::AssetLocator(fixtures(), fixtures()),
                                                eng::BuildSettings({"core_tags"}),
                                                eng::Services::doubles(std::move(store)));
    engine->start("core_tags");
    return engine;
}

TEST(EngineContext, EachEngineRunsOnAFreshClockAndPointerAndTakesItsServicesAlongWhenItGoes) {
    auto first = makeEngine(std::make_unique<eng::MemoryStore>());
    // The stored key, the halved time scale and the unreleased touch are traces of the first
    // engine. The second half looks for each of them again.
    eng::Services::theStore().setInt("marker", 1);
    eng::Time::setTimeScale(0.5f);
    eng::Input::pressed({10.f, 10.f});
    for (int i = 0; i < 3; ++i) first->frame(0.02f);
    ASSERT_EQ(eng::Time::frameCount(), 3);
    ASSERT_EQ(eng::Input::touchCount(), 1);
    // The first engine has to be destroyed before the second is made, because the two checks that
    // follow describe the state with no engine at all.
    first.reset();
    EXPECT_EQ(eng::SceneManager::host(), nullptr);
    EXPECT_THROW(eng::Services::current(), std::logic_error) << "no services outlive their engine";

    auto second = makeEngine(std::make_unique<eng::MemoryStore>());
    EXPECT_EQ(eng::Time::frameCount(), 0);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_EQ(eng::Input::touchCount(), 0);
    EXPECT_FALSE(eng::Services::theStore().hasKey("marker"));
    EXPECT_EQ(eng::SceneManager::host(), second.get());
}

TEST(ComponentRegistry, ANameRegisteredAgainWithItsOwnTypeIsHarmlessAndWithAnotherTypeIsAMistake) {
    auto& registry = eng::ComponentRegistry::global();
    registry.add<Marker>("ContextMarker");
    // The registry is global, so this entry stays after the test ends. The name must not be given
    // to another type elsewhere in the same test program.
    const eng::TypeInfo* record = registry.find("ContextMarker");
    ASSERT_NE(record, nullptr);
    registry.add<Marker>("ContextMarker");
    EXPECT_EQ(registry.find("ContextMarker"), record) << "live components keep the record they point at";
    // The refused call must also leave the first record in place, which is why the lookup is
    // repeated after the throw.
    EXPECT_THROW(registry.add<OtherMarker>("ContextMarker"), std::logic_error);
    EXPECT_EQ(registry.find("ContextMarker"), record);
}

} // namespace

TEST(EngineContext, EachSceneWakesWithASeedOfItsOwnAndALoadCanAskForOne) {
    eng::RunSetup run;
    run.seed = 7;
    eng::Engine engine(eng::AssetLocator(fixtures(), fixtures()), eng::BuildSettings({"core_tags"}),
                       eng::Services::doubles(std::make_unique<eng::MemoryStore>()), run);
    engine.start("core_tags");
    EXPECT_EQ(engine.sceneSeed(), 7u) << "the first scene wakes with the run's seed";
    const int first = eng::Random::rangeInt(0, 1 << 30);
    engine.requestLoad(0);
    engine.frame(0.02f);
    const auto fresh = engine.sceneSeed();
    ASSERT_TRUE(fresh);
    EXPECT_NE(*fresh, 7u);
    engine.requestLoad(0, 7);
    engine.frame(0.02f);
    EXPECT_EQ(engine.sceneSeed(), 7u);
    EXPECT_EQ(eng::Random::rangeInt(0, 1 << 30), first) << "the same seed, the same draws";
}
