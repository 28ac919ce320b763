// The part of the play area that a level's interface covers, checked against the real level
// canvas as the game lays it out: every point of the labels, the clock, the pause button and
// the banner shown while paused that lies over the play area is inside it, on a 16:9 screen
// and on a wider one.
#include "support/GameProgram.hpp"

#include "game/level/InterfaceBand.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr float kPlayAreaHalfWidth = 8.89f;
constexpr float kHalfHeight = 5.f;

class InterfaceBandOnScreen : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override { dir_ = game_program::scratchFolder("plinkora-band-"); }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};
} // namespace

TEST_P(InterfaceBandOnScreen, HoldsEveryPointOfTheLabelsClockPauseButtonAndBannerOverThePlayArea) {
    const auto [width, height] = GetParam();
    const auto dump = game_program::play(
        dir_, "--scene Level3 --frames 5 --size " + std::to_string(width) + "x" + std::to_string(height), "[]");
    std::vector<std::pair<std::string, nlohmann::json>> rects;
    for (const char* path : {"Canvas/LevelIndex", "Canvas/ClockBadge", "Canvas/MovesCounter", "Canvas/PauseButton"})
        rects.emplace_back(path, game_program::object(dump, path)["rect"]);
    for (const auto& banner : dump["ads"]["banners"]) rects.emplace_back("the banner", banner["rect"]);
    ASSERT_EQ(rects.size(), 5u) << "the level has its banner";
    // The whole play area's height fills a screen this wide: pixels to world units.
    const float unit = 2.f * kHalfHeight / static_cast<float>(height);
    for (const auto& [name, rect] : rects) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(rect.is_array());
        const float x0 = (rect[0].get<float>() - width / 2.f) * unit, y0 = (rect[1].get<float>() - height / 2.f) * unit;
        const float x1 = x0 + rect[2].get<float>() * unit, y1 = y0 + rect[3].get<float>() * unit;
        for (float x = std::max(x0, -kPlayAreaHalfWidth) + 0.02f; x < std::min(x1, kPlayAreaHalfWidth) - 0.01f; x += 0.1f)
            for (float y = y0 + 0.02f; y < std::min(y1, kHalfHeight); y += 0.1f)
                ASSERT_TRUE(game::InterfaceBand::covers({x, y}, {0.f, 0.f})) << "(" << x << ", " << y << ") is left out";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, InterfaceBandOnScreen, ::testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}),
                         [](const auto& test) { return std::to_string(test.param.first) + "x" + std::to_string(test.param.second); });
