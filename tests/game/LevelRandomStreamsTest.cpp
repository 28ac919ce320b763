// A level's events come from a random stream of their own: what a player does to their
// goo (a grab's sound, its effects) never shifts when or where the hazards come, and what
// was played before the level never shifts them either.
#include "support/GameProgram.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/HeadlessGame.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Two roaming droppers over three goo; GooD sits alone at the left edge, away from their
// starting columns.
constexpr const char* kLevel = "--scene Level3 --frames 420";
constexpr const char* kGooD = "[-6.8, 0.6]";

// Where every falling piece is on the run's last frame.
std::vector<nlohmann::json> fallingPieces(const nlohmann::json& dump) {
    std::vector<nlohmann::json> pieces;
    for (const auto& object : dump["objects"])
        if (object["tag"] == "Projectile" && object["activeInHierarchy"] == true) pieces.push_back(object["position"]);
    return pieces;
}

game::HeadlessGame::Setup seeded(std::uint32_t seed) {
    game::HeadlessGame::Setup setup;
    setup.folders = {PLINKORA_ASSETS, PLINKORA_GENERATED};
    setup.seed = seed;
    return setup;
}

// Where every object of the level on screen stands, by its path.
std::vector<std::pair<std::string, eng::Vec3>> everyPlace(game::HeadlessGame& game) {
    std::vector<std::pair<std::string, eng::Vec3>> places;
    for (eng::GameObject* root : game.scene().roots())
        root->forEachInHierarchy([&places](eng::GameObject& o) { places.emplace_back(o.path(), o.transform().position()); });
    return places;
}

// The level woken with `seed`, after `frames` of it.
std::vector<std::pair<std::string, eng::Vec3>> playedFirst(const std::string& level, std::uint32_t seed, int frames) {
    game::HeadlessGame game(seeded(seed));
    game.load(level);
    game.step(frames);
    return everyPlace(game);
}

class LevelRandomStreams : public ::testing::Test {
protected:
    void SetUp() override { dir_ = game_program::scratchFolder("plinkora-streams-"); }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<nlohmann::json> piecesAfter(int seed, const std::string& events) {
        return fallingPieces(game_program::play(dir_, std::string(kLevel) + " --seed " + std::to_string(seed), events));
    }

    fs::path dir_;
};
} // namespace

TEST_F(LevelRandomStreams, TheHazardsAtALaterFrameDoNotDependOnTheGrabsMadeEarlier) {
    const std::string taps = std::string(R"([{"frame": 30, "touch": "began", "world": )") + kGooD +
                             R"(}, {"frame": 31, "touch": "ended"}, {"frame": 60, "touch": "began", "world": )" + kGooD +
                             R"(}, {"frame": 61, "touch": "ended"}])";
    for (int seed : {1, 5}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto untouched = piecesAfter(seed, "[]");
        ASSERT_FALSE(untouched.empty()) << "something falls by the last frame";
        EXPECT_EQ(piecesAfter(seed, taps), untouched) << "two grabs of a goo out of the way";
    }
}

TEST(LevelSeeds, ALevelWokenWithASeedPlaysAsItDoesWhenPlayedFirstWhateverCameBefore) {
    // Jellies that pick their next spot, a shooter on a random clock and blades: draws
    // all through the first seconds.
    const std::string level = "Level44";
    constexpr std::uint32_t kSeed = 5;
    constexpr int kFrames = 420;
    const auto first = playedFirst(level, kSeed, kFrames);
    ASSERT_NE(playedFirst(level, kSeed + 1, kFrames), first) << "the seed decides where the level's threats go";
    for (const char* before : {"Level3", "Level44", "MainMenu"}) {
        SCOPED_TRACE(std::string("after ") + before);
        game::HeadlessGame game(seeded(kSeed));
        game.load(before);
        game.step(200);
        game.engine().requestLoad(game.engine().buildIndexOf(level), kSeed);
        game.step(); // the load happens at the end of this frame
        game.step(kFrames);
        EXPECT_EQ(everyPlace(game), first);
    }
}
