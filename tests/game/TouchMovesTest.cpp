// On the levels whose goo are not grabbed (drawing, swelling on touch, sprinting), each
// touch is a move: a stroke, a hold or a run, counted once however many pieces answer it.
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
struct TouchLevel {
    const char* scene;
    const char* touch; // what one touch does there
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const TouchLevel& c, std::ostream* os) { *os << c.scene; }

class TouchMoves : public ::testing::TestWithParam<TouchLevel> {
protected:
    void SetUp() override { dir_ = game_program::scratchFolder("plinkora-touch-moves-"); }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

int movesOf(const nlohmann::json& dump) {
    for (const auto& c : game_program::object(dump, "Canvas")["components"])
        if (c["type"] == "GameMaster") return c["fields"]["movesCounter"];
    return -1;
}
} // namespace

TEST_P(TouchMoves, EachTouchCountsOneMove) {
    // The opening pop-up's tap stops no clock and counts nothing; then a slow stroke and a
    // short hold, 0.5 s apart.
    const auto dump = game_program::play(dir_, std::string("--scene ") + GetParam().scene + " --seed 1 --frames 170", R"([
        {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
        {"frame": 110, "drag": {"from": [0, -3], "to": [1, -3], "frames": 12}},
        {"frame": 150, "touch": "began", "world": [-1, -3]},
        {"frame": 160, "touch": "ended"}])");
    EXPECT_EQ(movesOf(dump), 2) << GetParam().touch;
}

INSTANTIATE_TEST_SUITE_P(Levels, TouchMoves,
                         ::testing::Values(TouchLevel{"Level46", "a stroke"}, TouchLevel{"Level47", "a stroke"},
                                           TouchLevel{"Level48", "a hold"}, TouchLevel{"Level50", "a run"}),
                         [](const auto& test) { return std::string(test.param.scene); });
