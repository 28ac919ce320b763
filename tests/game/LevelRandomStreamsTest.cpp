// A level's events come from a random stream of their own: what a player does to their
// goo (a grab's sound, its effects) never shifts when or where the hazards come.
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Two droppers over four goo; GooD sits alone at the left edge, out of their way.
constexpr const char* kLevel = "--scene Level3 --frames 420";
constexpr const char* kGooD = "[-6.8, 0.6]";

// Where every falling piece is on the run's last frame.
std::vector<nlohmann::json> fallingPieces(const nlohmann::json& dump) {
    std::vector<nlohmann::json> pieces;
    for (const auto& object : dump["objects"])
        if (object["tag"] == "Projectile" && object["activeInHierarchy"] == true) pieces.push_back(object["position"]);
    return pieces;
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
