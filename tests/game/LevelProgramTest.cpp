// Levels driven through the game program with input scripts that click the panels'
// buttons, read back from the state dump, as a player's session would go.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {
class LevelProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("plinkora-level-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Plays `scene` headless for `frames` frames with the input `events`; the dump at the end.
    nlohmann::json play(const std::string& scene, const std::string& events, int frames,
                        const std::string& seed = "") const {
        const fs::path script = dir_ / "input.json";
        std::ofstream(script) << R"({"events": )" << events << "}";
        return run(scene, script, frames, seed);
    }
    // The same with a stored input script.
    nlohmann::json run(const std::string& scene, const fs::path& script, int frames, const std::string& seed) const {
        const fs::path dump = dir_ / "dump.json";
        const std::string command = std::string("'") + PLINKORA_BINARY + "' --headless --scene " + scene +
                                    " --frames " + std::to_string(frames) + " --input '" + script.string() +
                                    "' --dump '" + dump.string() + "'" + (seed.empty() ? "" : " --seed " + seed) +
                                    " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::ifstream in(dump);
        return nlohmann::json::parse(in);
    }
    static const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return o;
        static const nlohmann::json none;
        return none;
    }

    fs::path dir_;
};
} // namespace

TEST_F(LevelProgram, LosingLevelTwoAndTryingAgainLoadsItAfresh) {
    // Close the opening explanation, let the hazard fall on the goo, then try again.
    auto dump = play("Level2", R"([
        {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
        {"frame": 420, "click": "Canvas/GameOverPanel/Card/TryAgainButton"}])",
                     470);
    EXPECT_EQ(dump["scene"]["name"], "Level2");
    EXPECT_EQ(dump["flags"]["GameIsOver"], false) << "a fresh level";
    EXPECT_EQ(object(dump, "Canvas/GameOverPanel")["activeSelf"], false);
    EXPECT_TRUE(object(dump, "TutorialCanvas/TutorialPopUp")["activeSelf"]) << "the explanation opens again";
}

TEST_F(LevelProgram, WinningLevelOneAndTakingTheNextLevelLoadsLevelTwo) {
    auto dump = play("Level1", R"([{"frame": 960, "click": "Canvas/GameWinPanel/Card/NextButton"}])", 1060);
    EXPECT_EQ(dump["scene"]["name"], "Level2");
    EXPECT_EQ(dump["scene"]["buildIndex"], 3);
    EXPECT_EQ(dump["store"]["startsCount2"], 3);
}

TEST_F(LevelProgram, PausingALevelStopsTime) {
    auto dump = play("Level3", R"([{"frame": 30, "click": "Canvas/PauseButton"}])", 100);
    EXPECT_EQ(dump["timeScale"], 0.0);
    EXPECT_EQ(dump["flags"]["GameIsPaused"], true);
    EXPECT_EQ(object(dump, "Canvas/PauseMenu")["activeSelf"], true);
}

// The pause menu stops time only once it has slid in; a resume or a loss before that must
// leave a level that runs and buttons that answer. The resume button comes on screen
// about 0.1 s into the slide.
TEST_F(LevelProgram, ResumingWhileThePauseMenuSlidesInKeepsTheLevelRunning) {
    auto dump = play("Level3", R"([
        {"frame": 30, "click": "Canvas/PauseButton"},
        {"frame": 40, "click": "Canvas/PauseMenu/Card/ResumeButton"}])",
                     120);
    EXPECT_EQ(dump["timeScale"], 1.0);
    EXPECT_EQ(dump["flags"]["GameIsPaused"], false);
    EXPECT_EQ(object(dump, "Canvas/PauseMenu")["activeSelf"], false);
    EXPECT_EQ(object(dump, "Canvas/PauseButton")["interactable"], true);
    EXPECT_NEAR(dump["time"].get<double>(), 119.0 / 60.0, 0.05) << "game time ran on";

    auto again = play("Level3", R"([
        {"frame": 30, "click": "Canvas/PauseButton"},
        {"frame": 40, "click": "Canvas/PauseMenu/Card/ResumeButton"},
        {"frame": 100, "click": "Canvas/PauseButton"}])",
                      160);
    EXPECT_EQ(again["flags"]["GameIsPaused"], true) << "the pause button works again";
    EXPECT_EQ(again["timeScale"], 0.0);
}

TEST_F(LevelProgram, LosingWhileThePauseMenuSlidesInLeavesTheGameOverPanelWorking) {
    // Level 2's first hazard lands on frame 322; pause a fifth of a second before.
    auto dump = play("Level2", R"([
        {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
        {"frame": 310, "click": "Canvas/PauseButton"},
        {"frame": 400, "click": "Canvas/GameOverPanel/Card/TryAgainButton"}])",
                     450);
    EXPECT_EQ(dump["scene"]["name"], "Level2");
    EXPECT_EQ(dump["flags"]["GameIsOver"], false) << "try again loaded a fresh level";
    EXPECT_EQ(dump["timeScale"], 1.0);
}

namespace {
struct PlayedLevel {
    const char* scene;
    int seconds; // the clock, with room for the win panel
};
const PlayedLevel kNewLevels[] = {{"Level46", 28}, {"Level47", 33}, {"Level48", 33}, {"Level49", 38}, {"Level50", 33}};

// The stored winning play: one per level, or one per level and seed where the seed's draws
// (emitter intervals, patrol targets) call for a different line of play.
fs::path solution(const std::string& scene, const std::string& seed) {
    const fs::path folder = fs::path(PLINKORA_ASSETS) / "solutions";
    const fs::path perSeed = folder / (scene + "-seed" + seed + ".json");
    return fs::exists(perSeed) ? perSeed : folder / (scene + ".json");
}
} // namespace

TEST_F(LevelProgram, EachNewLevelIsLostByDoingNothingAndWonWithThreeStarsByItsStoredPlay) {
    for (const PlayedLevel& level : kNewLevels) {
        for (const char* seed : {"1", "2", "3"}) {
            SCOPED_TRACE(std::string(level.scene) + " seed " + seed);
            const int frames = level.seconds * 60;
            auto idle = play(level.scene, "[]", frames, seed);
            EXPECT_EQ(object(idle, "Canvas/GameOverPanel")["activeSelf"], true) << "doing nothing loses";
            EXPECT_EQ(object(idle, "Canvas/GameWinPanel")["activeSelf"], false);
            auto played = run(level.scene, solution(level.scene, seed), frames, seed);
            EXPECT_EQ(object(played, "Canvas/GameWinPanel")["activeSelf"], true) << "the stored play wins";
            EXPECT_EQ(object(played, "Canvas/GameOverPanel")["activeSelf"], false);
            EXPECT_EQ(played["store"]["totalstarscount"], 3) << "with three stars";
        }
    }
}

TEST_F(LevelProgram, HoldingAFingerDownForTwoSecondsSwellsTheGooOnASwellingLevel) {
    // Held from frame 30 to the end of frame 149: 120 frames of 1/60 s.
    auto dump = play("Level48", R"([{"frame": 30, "touch": "began", "world": [-5.5, -4.3]}])", 150, "1");
    const auto& puff = object(dump, "Puff");
    ASSERT_FALSE(puff.is_null());
    double sizeIncrease = 0;
    for (const auto& c : puff["components"])
        if (c["type"] == "SizeIncreaseOnTouchScript") sizeIncrease = c["fields"]["sizeIncrease"].get<double>();
    ASSERT_GT(sizeIncrease, 0.0);
    EXPECT_NEAR(puff["scale"][0].get<double>(), 1.0 + 0.02 * sizeIncrease, 1e-3);
    EXPECT_NEAR(puff["scale"][1].get<double>(), 1.0 + 0.02 * sizeIncrease, 1e-3);
    EXPECT_EQ(dump["flags"]["GameIsOver"], false);
}

TEST_F(LevelProgram, ADragAcrossADrawingLevelLeavesAStrokeThatARockRestsOn) {
    // A flat stroke under the left dropper, drawn before its first rock falls.
    auto dump = play("Level46", R"([{"frame": 60, "drag": {"from": [-5, -1], "to": [-2, -1], "frames": 15}, "space": "world"}])",
                     260, "1");
    const auto& stroke = object(dump, "DrawnTrail");
    ASSERT_FALSE(stroke.is_null());
    EXPECT_NEAR(stroke["position"][0].get<double>(), -2.0, 1e-3) << "the copy followed the drag to its end";
    EXPECT_NEAR(stroke["position"][1].get<double>(), -1.0, 1e-3);
    const auto& rock = object(dump, "FallingRock");
    ASSERT_FALSE(rock.is_null()) << "the left dropper has let a rock fall";
    EXPECT_NEAR(rock["position"][0].get<double>(), -3.5, 0.05) << "it came straight down";
    EXPECT_NEAR(rock["position"][1].get<double>(), -1.0 + 0.36, 0.05) << "and rests on the stroke";
}
