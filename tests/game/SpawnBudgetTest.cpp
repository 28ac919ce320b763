// A level that keeps spawning: past the most objects a scene may hold, a spawn is refused
// and said once in the log, and the level goes on.
#include "support/Harness.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/runtime/Engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(SpawnBudget, ASpawnPastTheMostObjectsAliveIsRefusedWithOneLogLine) {
    Harness h;
    h.load("Level3");
    eng::Log::clear();
    int made = 0;
    while (eng::SceneManager::instantiate("Goo", {0.f, 20.f, 0.f})) ++made;
    EXPECT_GT(made, 1000);
    EXPECT_LE(h.scene().objectCount(), eng::Engine::kMaxObjectsAlive + 10) << "one goo's objects past the mark at most";
    EXPECT_EQ(eng::SceneManager::instantiate("Goo", {0.f, 20.f, 0.f}), nullptr);
    const auto lines = eng::Log::lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("objects, the most it may: prefab Goo") != std::string::npos; }),
              1);
    h.step(2); // the level goes on with what it has
    EXPECT_EQ(h.scene().name(), "Level3");
}

} // namespace
