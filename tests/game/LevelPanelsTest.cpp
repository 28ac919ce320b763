// The end-of-level panels, the pause menu and the credits, played through their buttons.
#include "LevelFixture.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/level/Data.hpp"
#include "game/level/LevelState.hpp"
#include "game/play/GameMaster.hpp"
#include "game/play/PauseMenu.hpp"

#include "engine/runtime/Settings.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using game::Data;
using Key = game::Data::Key;

using game::GameMaster;
using game::PauseMenu;

namespace {
class LevelPanels : public LevelFixture {
protected:
    // Waits for a panel to open and finish sliding in, so that its buttons are in place.
    void waitForPanel(const std::string& path, int maxFrames = 60 * 20) {
        ASSERT_TRUE(h->runUntil([&] { return shown(path); }, maxFrames)) << path << " never opened";
        h->runSeconds(kPanelOpens);
    }
    void clickOrFail(const std::string& path) { ASSERT_TRUE(h->click(path)) << path << " is not on screen"; }
};
} // namespace

TEST_F(LevelPanels, NextLevelLoadsTheFollowingBuildIndexOneAndAHalfSecondsLater) {
    start("Level1");
    waitForPanel("Canvas/GameWinPanel");
    clickOrFail("Canvas/GameWinPanel/Card/NextButton");
    h->runSeconds(1.4f);
    EXPECT_EQ(h->scene().name(), "Level1");
    h->runSeconds(0.2f);
    EXPECT_EQ(h->scene().name(), "Level2");
    EXPECT_EQ(h->scene().buildIndex(), 3);
}

TEST_F(LevelPanels, TheLastLevelOfAPageLeadsOnOnlyWithTheNextPagesStars) {
    // 26 stars on levels 1 to 14; winning level 15 with three makes 29 level stars.
    std::vector<eng::StoreEntry> seeded;
    // Keys 2 to 15 belong to levels 1 to 14: two levels with 1 star and twelve with 2 make 2 + 24
    // = 26.
    for (int n = 2; n <= 15; ++n) seeded.push_back({game::Data::starsKey(n), n <= 3 ? 1 : 2});
    for (int challengeStars : {0, 1}) {
        auto withChallenges = seeded;
        withChallenges.push_back({Key::starsFromChallenges, challengeStars});
        start("Level15", withChallenges);
        gm().Win();
        waitForPanel("Canvas/GameWinPanel");
        // The total counts level stars alone, so it is 26 + 3 = 29 in both passes; the challenge
        // star joins in only when the next page is decided.
        ASSERT_EQ(h->store().getInt(Key::totalstarscount), 29);
        clickOrFail("Canvas/GameWinPanel/Card/NextButton");
        h->runSeconds(1.7f);
        if (challengeStars == 0) {
            EXPECT_TRUE(h->scene().name() == "LevelSelector" || h->logContains("scene LevelSelector"))
                << "29 stars send the player back to the map";
            EXPECT_FALSE(h->logContains("Level16"));
        } else {
            EXPECT_TRUE(h->scene().name() == "Level16" || h->logContains("scene Level16"))
                << "30 stars open the next page's first level";
        }
        // 16 is the build index of Level15 itself, so this line is logged whichever way the player
        // is sent.
        EXPECT_TRUE(h->logContains("LEVEL INDEX16"));
    }
}

TEST_F(LevelPanels, TryAgainOnTheGameOverPanelReloadsTheLevelHalfASecondLater) {
    start("Level2");
    waitForPanel("Canvas/GameOverPanel", 60 * 10);
    eng::Handle<GameMaster> lost(&gm());
    clickOrFail("Canvas/GameOverPanel/Card/TryAgainButton");
    h->runSeconds(0.45f);
    EXPECT_TRUE(lost) << "still the lost level";
    h->runSeconds(0.1f);
    EXPECT_FALSE(lost);
    EXPECT_EQ(h->scene().name(), "Level2");
    EXPECT_FALSE(gm().asLost);
    EXPECT_FALSE(game::LevelState::current().gameIsOver);
}

TEST_F(LevelPanels, PausingStopsTimeAfterTheSlideAndResumingRestartsItAtOnce) {
    start("Level1");
    clickOrFail("Canvas/PauseButton");
    EXPECT_TRUE(game::LevelState::current().gameIsPaused);
    EXPECT_TRUE(shown("Canvas/PauseMenu"));
    h->runSeconds(0.25f);
    EXPECT_EQ(eng::Time::timeScale(), 1.f) << "the menu slides in on running time";
    h->runSeconds(0.1f);
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    const float clockBefore = gm().timer;
    h->runSeconds(1.f);
    EXPECT_EQ(gm().timer, clockBefore) << "the clock stands still while paused";

    h->runSeconds(0.3f); // the card has finished sliding in
    clickOrFail("Canvas/PauseMenu/Card/ResumeButton");
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(game::LevelState::current().gameIsPaused);
    h->runSeconds(0.25f);
    EXPECT_TRUE(shown("Canvas/PauseMenu")) << "the menu slides out first";
    h->runSeconds(0.1f);
    EXPECT_FALSE(shown("Canvas/PauseMenu"));
    EXPECT_LT(gm().timer, clockBefore);
}

TEST_F(LevelPanels, AWinWhileThePauseMenuSlidesInLeavesTheWinPanelWorking) {
    // A boss beaten in the first 0.3 s of a pause: the win resumes the level.
    start("Level1");
    clickOrFail("Canvas/PauseButton");
    h->runSeconds(0.1f);
    gm().Win();
    waitForPanel("Canvas/GameWinPanel");
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(game::LevelState::current().gameIsPaused);
    EXPECT_FALSE(shown("Canvas/PauseMenu")) << "nothing of the menu covers the panel";
    clickOrFail("Canvas/GameWinPanel/Card/NextButton");
    h->runSeconds(1.6f);
    EXPECT_EQ(h->scene().name(), "Level2");
}

TEST_F(LevelPanels, AFinishedLevelCannotBePaused) {
    start("Level2");
    waitForPanel("Canvas/GameOverPanel", 60 * 10);
    EXPECT_FALSE(shown("Canvas/PauseButton")) << "the pause button goes with the level";
    auto* menu = h->find("Canvas/PauseMenu")->getComponent<PauseMenu>();
    menu->Pause();
    h->runSeconds(0.5f);
    EXPECT_FALSE(game::LevelState::current().gameIsPaused);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
}

TEST_F(LevelPanels, MutedMusicShowsOnTheToggleWithoutSavingAndTheFirstTapUnmutes) {
    start("Level1");
    // Only the mixer is muted and nothing is stored, so the toggle can take its state from nowhere
    // else.
    eng::Audio::mixer("MainMixer")->setFloat("music", -80.f);
    clickOrFail("Canvas/PauseButton");
    h->runSeconds(0.6f);
    auto* music = h->find("Canvas/PauseMenu/Card/MusicToggle")->getComponent<eng::Toggle>();
    auto* sound = h->find("Canvas/PauseMenu/Card/SoundToggle")->getComponent<eng::Toggle>();
    EXPECT_TRUE(music->isOn()) << "muted music shows as on";
    EXPECT_FALSE(sound->isOn());
    EXPECT_FALSE(h->store().hasKey(Key::music)) << "mirroring the mixer saves nothing";

    clickOrFail("Canvas/PauseMenu/Card/MusicToggle");
    EXPECT_FALSE(music->isOn());
    // Starts at a value other than the expected 0, so an untouched variable cannot pass. The
    // store's fallbacks below differ from the expected values for the same reason.
    float level = -1.f;
    ASSERT_TRUE(eng::Audio::mixer("MainMixer")->getFloat("music", level));
    EXPECT_EQ(level, 0.f);
    EXPECT_TRUE(h->store().hasKey(Key::music));
    EXPECT_EQ(h->store().getFloat(Key::music, -1.f), 0.f);

    clickOrFail("Canvas/PauseMenu/Card/SoundToggle");
    EXPECT_EQ(h->store().getFloat(Key::sound, 1.f), -80.f);
}

TEST_F(LevelPanels, TheEarlyLevelsCounterIgnoresLevelsThirtyOneToSixty) {
    std::vector<eng::StoreEntry> seeded;
    // One star on each of levels 1 to 60: a counter that took them all would read 60, while levels
    // 1 to 30 alone give 30.
    for (int n = 2; n <= 61; ++n) seeded.push_back({game::Data::starsKey(n), 1});
    start("EndGameCreditsScene", seeded);
    EXPECT_EQ(h->label("Canvas/EarlyStars"), "Stars: 30");
}

TEST_F(LevelPanels, TheLastLevelsPanelLeadsToTheCreditsAndTheCreditsBackToTheMenu) {
    start("Level1");
    gm().Win();
    gm().closeLevelCompleteAndLoadDevNote();
    h->runSeconds(1.6f);
    EXPECT_EQ(h->scene().name(), "EndGameCreditsScene");
    clickOrFail("Canvas/MainMenuButton");
    h->runSeconds(0.6f);
    EXPECT_TRUE(h->scene().name() == "MainMenu" || h->logContains("scene MainMenu"));
}

TEST_F(LevelPanels, TheDeveloperFinishOverlayIsSilentUnlessItsSettingIsOn) {
    const auto overrides =
        std::filesystem::temp_directory_path() / ("plinkora-developer-" + std::to_string(getpid()) + ".json");
    for (int setting : {0, 1}) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Settings::load() reads it.
        std::ofstream(overrides) << "{\"developerFinishLevel\": " << setting << "}";
        start("Level1");
        eng::Settings settings = eng::Settings::load(std::string(PLINKORA_ASSETS) + "/settings.json", overrides.string());
        eng::Settings::install(&settings);
        h->step();
        // The "2 Stars" button spans the screen width, its top at half the height (from the top).
        h->tapScreen({640.f, 720.f / 2.f - 50.f});
        h->step(2);
        if (setting == 0) {
            EXPECT_FALSE(h->store().hasKey(Data::starsKey(2)));
            EXPECT_EQ(h->scene().name(), "Level1");
        } else {
            EXPECT_EQ(h->store().getInt(Data::starsKey(2)), 2);
            EXPECT_EQ(h->scene().name(), "Level2");
        }
        // What was installed is a pointer to a local of this pass, so it must be withdrawn before
        // that local goes out of scope.
        eng::Settings::install(nullptr);
    }
    std::filesystem::remove(overrides);
}

TEST_F(LevelPanels, NextLevelBeforeTheNextLevelExistsLeadsBackToTheMap) {
    // Level 16 not made yet; enough stars that only its missing scene keeps the player out.
    assetsWithout.emplace("Level16");
    start("Level15", {{Key::starsFromChallenges, 200}});
    // Guards the premise: if build index 17 had a scene, the 200 challenge stars would let the
    // player in and the test would prove nothing.
    ASSERT_FALSE(eng::SceneManager::sceneExists(17));
    gm().Win();
    waitForPanel("Canvas/GameWinPanel");
    clickOrFail("Canvas/GameWinPanel/Card/NextButton");
    h->runSeconds(1.7f);
    EXPECT_EQ(h->scene().name(), "LevelSelector") << "no dead end after the last level made so far";
}
