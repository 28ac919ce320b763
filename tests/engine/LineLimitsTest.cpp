// The limits of a person's hand, read from input scripts alone: each case is a short line
// and the limit it breaks, if any.
#include "engine/inspect/LineLimits.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace {
using Limit = eng::LineLimits::Limit;

struct Case {
    const char* name;
    const char* events;
    std::optional<Limit> broken;
    long frame = 0; // where it breaks
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    // 6 units in 12 frames is 30 units a second: just within.
    {"a drag at the fastest finger", R"([{"frame": 0, "drag": {"from": [0, 0], "to": [6, 0], "frames": 12}}])", {}},
    {"a drag a little faster", R"([{"frame": 0, "drag": {"from": [0, 0], "to": [6, 0], "frames": 11}}])",
     Limit::FingerSpeed, 1},
    {"a three-frame flick across the level", R"([{"frame": 5, "drag": {"from": [-4, 0], "to": [4, 1], "frames": 3}}])",
     Limit::FingerSpeed, 6},
    // The lift comes at frame 13; 18 frames on is 0.3 s.
    {"the next touch 0.3 s after the lift",
     R"([{"frame": 0, "drag": {"from": [0, 0], "to": [1, 0], "frames": 12}},
         {"frame": 31, "touch": "began", "world": [3, 3]}, {"frame": 32, "touch": "ended"}])", {}},
    {"the next touch a frame sooner",
     R"([{"frame": 0, "drag": {"from": [0, 0], "to": [1, 0], "frames": 12}},
         {"frame": 30, "touch": "began", "world": [3, 3]}, {"frame": 32, "touch": "ended"}])",
     Limit::GapAfterLift, 30},
    {"a tap on a button soon after a drag",
     R"([{"frame": 0, "drag": {"from": [0, 0], "to": [1, 0], "frames": 12}}, {"frame": 20, "click": "Canvas/PauseButton"}])",
     Limit::GapAfterLift, 20},
    {"two taps on buttons 0.3 s apart",
     R"([{"frame": 0, "click": "Canvas/PauseButton"}, {"frame": 19, "click": "Canvas/PauseButton"}])", {}},
    {"a second finger while the first holds",
     R"([{"frame": 0, "touch": "began", "world": [0, 0]}, {"frame": 40, "touch": "began", "world": [3, 0], "finger": 1}])",
     Limit::FingersAtOnce, 40},
    {"a hold that moves slowly and lifts in place",
     R"([{"frame": 0, "touch": "began", "world": [0, 0]}, {"frame": 30, "touch": "moved", "world": [10, 0]},
         {"frame": 90, "touch": "ended"}])", {}},
    {"a hold that jumps", R"([{"frame": 0, "touch": "began", "world": [0, 0]}, {"frame": 10, "touch": "moved", "world": [10, 0]}])",
     Limit::FingerSpeed, 10},
    {"a touch that moves on the frame it goes down",
     R"([{"frame": 0, "touch": "began", "world": [0, 0]}, {"frame": 0, "touch": "moved", "world": [2, 0]}])",
     Limit::FingerSpeed, 0},
    {"two moves on one frame, each short",
     R"([{"frame": 0, "touch": "began", "world": [0, 0]}, {"frame": 4, "touch": "moved", "world": [0.3, 0]},
         {"frame": 4, "touch": "moved", "world": [0.6, 0]}])", {}},
    {"two moves on one frame, far between them",
     R"([{"frame": 0, "touch": "began", "world": [0, 0]}, {"frame": 4, "touch": "moved", "world": [1.9, 0]},
         {"frame": 4, "touch": "moved", "world": [-1.9, 0]}])", Limit::FingerSpeed, 4},
    // 72 pixels are one unit on the 720-pixel screen: 6 units in 12 frames.
    {"a screen drag at the fastest finger",
     R"([{"frame": 0, "drag": {"from": [100, 100], "to": [532, 100], "frames": 12}, "space": "screen"}])", {}},
    {"a screen drag twice as fast",
     R"([{"frame": 0, "drag": {"from": [100, 100], "to": [532, 100], "frames": 6}, "space": "screen"}])",
     Limit::FingerSpeed, 1},
    {"the mouse as a finger, pressed again too soon",
     R"([{"frame": 0, "mouse": "down", "screen": [10, 10]}, {"frame": 2, "mouse": "up", "screen": [10, 10]},
         {"frame": 10, "mouse": "down", "screen": [10, 10]}])", Limit::GapAfterLift, 10},
};

class LineLimitsCase : public ::testing::TestWithParam<Case> {};
} // namespace

TEST_P(LineLimitsCase, NamesTheLimitTheLineBreaks) {
    const Case& c = GetParam();
    const auto script = eng::InputScript::parse(nlohmann::json{{"events", nlohmann::json::parse(c.events)}}, "line");
    const auto broken = eng::LineLimits().firstBreak(script);
    ASSERT_EQ(broken.has_value(), c.broken.has_value()) << (broken ? broken->describe() : "within every limit");
    if (!broken) return;
    EXPECT_EQ(broken->limit, *c.broken) << broken->describe();
    EXPECT_EQ(broken->frame, c.frame) << broken->describe();
}

INSTANTIATE_TEST_SUITE_P(Lines, LineLimitsCase, ::testing::ValuesIn(kCases), [](const auto& test) {
    std::string name;
    for (const char* p = test.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(LineLimits, DescribesTheBreakInPlainWords) {
    const auto script = eng::InputScript::parse(
        nlohmann::json::parse(R"({"events": [{"frame": 0, "drag": {"from": [0, 0], "to": [8, 0], "frames": 2}}]})"), "line");
    const auto broken = eng::LineLimits().firstBreak(script);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->describe(), "frame 1: finger 0 moves 240.0 units a second, faster than 30");
}
