// Levels driven through the game program with input scripts that click the panels'
// buttons, read back from the state dump, as a player's session would go.
#include "ProgramFixture.hpp"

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
