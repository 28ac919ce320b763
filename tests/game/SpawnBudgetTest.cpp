// A level that keeps spawning or starts crowded: past the most objects a scene may hold, a
// spawn is refused and said once in the log, past the most colliders a collider takes no part
// in the physics, and the level goes on.
#include "support/Harness.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/LevelState.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

long countLines(const std::string& text) {
    const auto lines = eng::Log::lines();
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST(SpawnBudget, ASpawnPastTheMostObjectsAliveIsRefusedWithOneLogLine) {
    Harness h;
    h.load("Level3");
    eng::Log::clear();
    int made = 0;
    while (eng::SceneManager::instantiate("Goo", {0.f, 20.f, 0.f})) ++made;
    EXPECT_GT(made, 1000);
    EXPECT_LE(h.scene().objectCount(), eng::Engine::kMaxObjectsAlive + 10) << "one goo's objects past the mark at most";
    EXPECT_EQ(eng::SceneManager::instantiate("Goo", {0.f, 20.f, 0.f}), nullptr);
    EXPECT_EQ(countLines("objects, the most it may: prefab Goo"), 1);
    h.step(2); // the level goes on with what it has
    EXPECT_EQ(h.scene().name(), "Level3");
}

// The game's assets as links, but for Level3, which gains `goo` goo on one point after its own
// objects.
fs::path crowdedAssets(const fs::path& root, int goo) {
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    for (const auto& entry : fs::directory_iterator(PLINKORA_ASSETS))
        if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(fs::path(PLINKORA_ASSETS) / "scenes"))
        if (entry.path().filename() != "Level3.json") fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
    std::stringstream level;
    level << std::ifstream(fs::path(PLINKORA_ASSETS) / "scenes" / "Level3.json").rdbuf();
    std::string text = level.str();
    std::string crowd;
    for (int i = 0; i < goo; ++i) crowd += ", {\"name\": \"Crowd" + std::to_string(i) + "\", \"prefab\": \"Goo\", \"position\": [0.5, 0.5, 0]}";
    text.insert(text.rfind(']'), crowd); // the scene's object list ends with the file's last bracket
    std::ofstream(root / "scenes" / "Level3.json") << text;
    return root;
}

TEST(SpawnBudget, FourThousandGooOnOnePointLoadAndPlaySixtyFramesWithinTheBudgets) {
    const fs::path root = fs::temp_directory_path() / ("plinkora-crowd-" + std::to_string(getpid()));
    {
        Harness h(crowdedAssets(root, 4000).string(), {});
        h.load("Level3");
        EXPECT_GT(h.scene().objectCount(), 8000u);
        EXPECT_LE(h.scene().objectCount(), eng::Engine::kMaxObjectsAlive);
        h.step(60);
        EXPECT_EQ(h.scene().name(), "Level3");
        EXPECT_TRUE(game::LevelState::current().levelLost) << "goo that touch pop, and the level is lost";
        EXPECT_EQ(countLines(std::to_string(eng::PhysicsWorld::kMaxColliders) + " colliders, the most it may"), 1);
    }
    fs::remove_all(root);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 2L << 20) << "KiB at the peak";
}

} // namespace
