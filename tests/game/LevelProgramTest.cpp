// Levels driven through the game program with input scripts that click the panels'
// buttons, read back from the state dump, as a player's session would go.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <array>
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
                        const std::string& extra = "") const {
        const fs::path script = dir_ / "input.json", dump = dir_ / "dump.json";
        std::ofstream(script) << R"({"events": )" << events << "}";
        const std::string command = std::string("'") + PLINKORA_BINARY + "' --headless --scene " + scene +
                                    " --frames " + std::to_string(frames) + " --input '" + script.string() +
                                    "' --dump '" + dump.string() + "' " + extra + " >/dev/null 2>&1";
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

    // A reflected field of the component `type` on the object at `path`.
    static nlohmann::json field(const nlohmann::json& dump, const std::string& path, const std::string& type,
                                const std::string& name) {
        for (const auto& c : object(dump, path)["components"])
            if (c["type"] == type) return c["fields"][name];
        ADD_FAILURE() << "no " << type << " on " << path;
        return {};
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

TEST_F(LevelProgram, ASecondFingerTakesOverWhenTheFirstLiftsAndDragsAGoo) {
    // The first finger rests on empty ground; the second lands on the left goo; the first
    // lifts, so the second becomes the first touch: its first move on the goo grabs it and
    // the drag carries it.
    auto dump = play("Level1", R"([
        {"frame": 10, "touch": "began", "world": [0, 3]},
        {"frame": 20, "touch": "began", "world": [-4.5, -1.2], "finger": 1},
        {"frame": 30, "touch": "ended", "world": [0, 3]},
        {"frame": 32, "touch": "moved", "world": [-4.4, -1.1], "finger": 1},
        {"frame": 34, "touch": "moved", "world": [-3.5, 0.5], "finger": 1},
        {"frame": 36, "touch": "ended", "world": [-3.5, 0.5], "finger": 1}])",
                     40);
    const auto& position = object(dump, "GooLeft")["position"];
    EXPECT_NEAR(position[0].get<double>(), -3.5, 0.01);
    EXPECT_NEAR(position[1].get<double>(), 0.5, 0.01);
    EXPECT_EQ(field(dump, "Canvas", "GameMaster", "movesCounter"), 1) << "one grab";
}

TEST_F(LevelProgram, EveryGooAndDropperOfEveryLevelIsOnScreenAtFourByThree) {
    std::ifstream file(std::string(PLINKORA_ASSETS) + "/build_settings.json");
    const auto scenes = nlohmann::json::parse(file)["scenes"];
    int levels = 0;
    for (const auto& entry : scenes) {
        const std::string scene = entry.get<std::string>();
        const bool level = scene.rfind("Level", 0) == 0 && scene != "LevelSelector";
        if (!level || !fs::exists(std::string(PLINKORA_ASSETS) + "/scenes/" + scene + ".json")) continue;
        ++levels;
        const auto dump = play(scene, "[]", 1, "--size 1024x768");
        int pieces = 0;
        for (const auto& o : dump["objects"]) {
            bool dropper = false;
            for (const auto& c : o["components"]) dropper = dropper || c["type"] == "Shooting";
            if (o["tag"] != "Bubbles" && !dropper) continue;
            ++pieces;
            const auto r = o["rect"].get<std::array<float, 4>>();
            EXPECT_TRUE(r[0] >= 0.f && r[1] >= 0.f && r[0] + r[2] <= 1024.f && r[1] + r[3] <= 768.f)
                << scene << ": " << o["path"] << " at [" << r[0] << ", " << r[1] << ", " << r[2] << ", " << r[3] << "]";
        }
        EXPECT_GT(pieces, 0) << scene << " has goo";
    }
    EXPECT_GE(levels, 29);
}
