// The main menu: mute toggles and the mixer, stored volumes and quality, the star total,
// leaving for the map, the tutorial and the leaderboard, the social pages and the panels.
#include "game/MenuFixture.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "game/achievements/detectNewAchivment.hpp"
#include "game/level/Data.hpp"

#include <optional>

using game::Data;
using Key = game::Data::Key;

namespace {
using MainMenuScene = MenuScene;

// The type of the literal picks the overload and so the type of the stored entry. Volumes are
// therefore written with an f, and flags, counts and statuses as plain integers.
eng::StoreEntry stored(const std::string& key, float value) { return {key, value}; }
eng::StoreEntry stored(const std::string& key, int value) { return {key, value}; }
} // namespace

// On these toggles, on means muted and 0 is full volume. The fixture sets the quality to a level
// the menu never chooses, so finding it unchanged shows the menu did not touch it. The star total
// is not written either.
TEST_F(MainMenuScene, AFreshInstallLeavesBothTogglesOffTheMixerFullAndTheQualityAlone) {
    start();
    EXPECT_FALSE(toggle(kMusicToggle).isOn());
    EXPECT_FALSE(toggle(kSoundToggle).isOn());
    EXPECT_EQ(level("music"), 0.f);
    EXPECT_EQ(level("soundeffects"), 0.f);
    EXPECT_EQ(eng::QualitySettings::level(), kUntouchedQuality);
    EXPECT_FALSE(h->store().hasKey(Key::totalstarscount));
    EXPECT_FALSE(h->store().hasKey(Key::music));
    EXPECT_TRUE(h->logContains("music: 0"));
    EXPECT_TRUE(h->logContains("sound: 0"));
}

TEST_F(MainMenuScene, AFreshInstallUnmutesAChannelThatTheMixerHeldMuted) {
    // The mixer outlives scenes; here it arrives muted on music with nothing stored.
    prepare();
    // The mixer is muted between creating the game and loading the menu, so the menu meets it in
    // that state. The log shows the -80 it read before it raised the channel to 0.
    mixer().setFloat("music", -80.f);
    h->load("MainMenu");
    h->step();
    EXPECT_TRUE(h->logContains("music: -80"));
    EXPECT_FALSE(toggle(kMusicToggle).isOn());
    EXPECT_EQ(level("music"), 0.f);
    // The fallback of 1 is a value the menu does not store, so reading 0 proves that the key was
    // written and is not merely missing.
    EXPECT_EQ(h->store().getFloat(Key::music, 1.f), 0.f);
    EXPECT_FALSE(h->store().hasKey(Key::sound)) << "the sound toggle never moved";
}

TEST_F(MainMenuScene, StoredVolumesReachTheMixerAndOnlyTheFloorCountsAsMuted) {
    struct Case {
        float music, sound;
        bool musicMuted, soundMuted;
    };
    // -80 is the floor, and only that exact value turns a toggle on. At -79.9 the channel is as
    // good as silent but still counts as unmuted, and so does a slider level such as -35.
    for (const Case& c : {Case{-80.f, 0.f, true, false}, Case{-35.f, -80.f, false, true}, Case{-79.9f, -79.9f, false, false}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.music << ", sound " << c.sound);
        start({stored(Key::music, c.music), stored(Key::sound, c.sound)});
        EXPECT_EQ(level("music"), c.music);
        EXPECT_EQ(level("soundeffects"), c.sound);
        EXPECT_EQ(toggle(kMusicToggle).isOn(), c.musicMuted);
        EXPECT_EQ(toggle(kSoundToggle).isOn(), c.soundMuted);
        // Bringing the toggles in line stores nothing.
        EXPECT_EQ(h->store().getFloat(Key::music, 1.f), c.music);
        EXPECT_EQ(h->store().getFloat(Key::sound, 1.f), c.sound);
    }
}

// Muting overwrites the stored -35 with -80, so the slider level is lost and unmuting goes to 0
// instead of returning to it.
TEST_F(MainMenuScene, MutingAndUnmutingASliderLevelLeavesFullVolume) {
    start({stored(Key::music, -35.f)});
    EXPECT_EQ(level("soundeffects"), 0.f) << "a missing sound level reads as full";
    clickOrFail(kMusicToggle);
    EXPECT_TRUE(toggle(kMusicToggle).isOn());
    EXPECT_EQ(level("music"), -80.f);
    EXPECT_EQ(h->store().getFloat(Key::music, 1.f), -80.f);
    clickOrFail(kMusicToggle);
    EXPECT_EQ(level("music"), 0.f);
    EXPECT_EQ(h->store().getFloat(Key::music, 1.f), 0.f);
}

// Each toggle writes only its own channel and key, so the music key must still be missing
// afterwards.
TEST_F(MainMenuScene, TheSoundToggleMutesSoundEffectsOnly) {
    start();
    clickOrFail(kSoundToggle);
    EXPECT_EQ(level("soundeffects"), -80.f);
    EXPECT_EQ(h->store().getFloat(Key::sound, 1.f), -80.f);
    EXPECT_EQ(level("music"), 0.f);
    EXPECT_FALSE(h->store().hasKey(Key::music));
}

// A stored 1 selects level 2 and a stored 0 selects level 5. Both differ from the 3 the fixture
// sets beforehand, so either result shows that the menu applied the setting.
TEST_F(MainMenuScene, StoredSettingsSetTheQualityLevel) {
    for (auto [reduced, expected] : {std::pair{1, 2}, std::pair{0, 5}}) {
        start({stored(Key::music, 0.f), stored(Key::isReducedQuality, reduced)});
        EXPECT_EQ(eng::QualitySettings::level(), expected) << "isReducedQuality " << reduced;
    }
}

// A level's stars are kept under its number plus one, so the 60 levels use keys 2 to 61. The total
// is 3 + 2 + 1 = 6, from keys 2, 30 and 61. Keys 1 and 62 lie just outside that range, and the 9
// challenge stars are left out too.
TEST_F(MainMenuScene, TheStarTotalCountsTheLevelsOnly) {
    start({stored(Key::sound, 0.f), stored(Data::starsKey(1), 3), stored(Data::starsKey(2), 3),
           stored(Data::starsKey(30), 2), stored(Data::starsKey(61), 1), stored(Data::starsKey(62), 3),
           stored(Key::starsFromChallenges, 9)});
    EXPECT_EQ(h->store().getInt(Key::totalstarscount, -1), 6);
}

// A missing tutorial flag must act like a stored 0. The optional leaves the key out of the store
// altogether for that case.
TEST_F(MainMenuScene, PlayLeadsToTheMapOnlyAfterTheTutorial) {
    struct Case {
        std::optional<int> didTutorial;
        const char* scene;
    };
    for (const Case& c : {Case{1, "LevelSelector"}, Case{0, "tutorialLevel"}, Case{std::nullopt, "tutorialLevel"}}) {
        SCOPED_TRACE(c.scene);
        std::vector<eng::StoreEntry> seeded;
        if (c.didTutorial) seeded.push_back(stored(Key::isDidTutorial, *c.didTutorial));
        start(seeded);
        clickOrFail("Canvas/Menu/PlayButton");
        EXPECT_TRUE(started(c.scene));
        // The other destination is ruled out as well, since started() also searches the log and
        // would find a scene that was only passed through.
        EXPECT_FALSE(started(c.scene == std::string("LevelSelector") ? "tutorialLevel" : "LevelSelector"));
    }
}

// Only status 0 moves to 1 and raises the new-challenge flag. Statuses 1 and 2 stay as they are
// and announce nothing, though the leaderboard opens in all three cases.
TEST_F(MainMenuScene, TheLeaderboardButtonMarksItsChallengeOnce) {
    struct Case {
        int before, after, announced;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 0}, Case{2, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << "challenge 1 status " << c.before);
        // The tutorial is marked as done because the button cannot be pressed before that.
        start({stored(Key::isDidTutorial, 1), stored(Data::challengeKey(1), c.before)});
        clickOrFail("Canvas/Menu/Buttons/LeaderboardButton");
        EXPECT_EQ(h->store().getInt(Data::challengeKey(1), -1), c.after);
        EXPECT_EQ(h->store().getInt(Key::newChallenge, 0), c.announced);
        EXPECT_TRUE(started("LeaderBoard"));
    }
}

TEST_F(MainMenuScene, TheLeaderboardWaitsForTheTutorial) {
    start();
    EXPECT_FALSE(component<eng::Button>("Canvas/Menu/Buttons/LeaderboardButton").interactable);
    // The result of the click is ignored on purpose: what matters is that no challenge is marked
    // and no scene starts.
    h->click("Canvas/Menu/Buttons/LeaderboardButton");
    EXPECT_EQ(h->store().getInt(Data::challengeKey(1), 0), 0);
    EXPECT_FALSE(started("LeaderBoard"));
}

TEST_F(MainMenuScene, TheSocialLinksMarkTheirChallengesAndOpenTheStudiosPages) {
    struct Case {
        const char* button;
        int challenge;
    };
    for (const Case& c : {Case{"FirstPageButton", 16}, Case{"SecondPageButton", 17}}) {
        SCOPED_TRACE(c.button);
        start();
        clickOrFail(std::string("Canvas/Menu/Social/") + c.button);
        EXPECT_EQ(h->store().getInt(Data::challengeKey(c.challenge), 0), 1);
        // The expected address is read from the settings, so changing a page there needs no change
        // here.
        const std::string url = eng::Settings::current().text(c.challenge == 16 ? "socialUrl1" : "socialUrl2");
        ASSERT_FALSE(url.empty());
        // The list must hold exactly one address, so a link opened twice, or one left over from
        // the previous pass, fails the check.
        EXPECT_EQ(eng::Services::theLinks().opened(), std::vector<std::string>{url});
        // The badge announces the new challenge on the next frame.
        h->step();
        EXPECT_TRUE(component<game::detectNewAchivment>("Canvas/Menu/Buttons/AchievementsButton/NewBadge").isActive);
    }
}

// The badge follows the stored flag. Opening the challenges must clear the flag in the store as
// well as hide the badge, or the badge would be back on the next visit.
TEST_F(MainMenuScene, TheBadgeShowsANewChallengeUntilTheChallengesAreOpened) {
    start({stored(Key::newChallenge, 1)});
    auto& badge = component<game::detectNewAchivment>("Canvas/Menu/Buttons/AchievementsButton/NewBadge");
    h->runSeconds(0.5f);
    EXPECT_TRUE(badge.isActive);
    EXPECT_EQ(component<eng::Animator>("Canvas/Menu/Buttons/AchievementsButton/NewBadge").currentStateName(), "shown");
    openAchievements();
    EXPECT_FALSE(badge.isActive);
    // The fallback of -1 tells a stored 0 from a missing key: the flag is written back, not
    // removed.
    EXPECT_EQ(h->store().getInt(Key::newChallenge, -1), 0);
    EXPECT_EQ(component<eng::Animator>("Canvas/Menu/Buttons/AchievementsButton/NewBadge").currentStateName(), "hidden");
}

TEST_F(MainMenuScene, EachPanelOpensAtOnceAndHidesAfterItsClosingAnimation) {
    struct Case {
        const char* button;
        const char* panel;
        float closing;
    };
    for (const Case& c : {Case{"AchievementsButton", "Canvas/AchievementsPanel", 0.3f},
                          Case{"SettingsButton", "Canvas/SettingsPanel", 0.3f},
                          Case{"AboutButton", "Canvas/AboutPanel", 0.3f},
                          Case{"HowToPlayButton", "Canvas/InfoPanel", 0.5f}}) {
        SCOPED_TRACE(c.panel);
        start();
        ASSERT_FALSE(shown(c.panel));
        clickOrFail(std::string("Canvas/Menu/Buttons/") + c.button);
        EXPECT_TRUE(shown(c.panel));
        EXPECT_EQ(component<eng::Animator>(c.panel).currentStateName(), "open");
        // The panel is given time to finish opening, so the closing time measured next starts from
        // a settled state.
        h->runSeconds(0.6f);
        clickOrFail(std::string(c.panel) + "/Card/CloseButton");
        EXPECT_EQ(component<eng::Animator>(c.panel).currentStateName(), "closed");
        // The two waits bracket the closing time. A panel that takes 0.3 s is still shown at 0.25
        // s and gone at 0.35 s, and the one that takes 0.5 s is checked at 0.45 s and 0.55 s.
        h->runSeconds(c.closing - 0.05f);
        EXPECT_TRUE(shown(c.panel)) << "still animating out";
        h->runSeconds(0.1f);
        EXPECT_FALSE(shown(c.panel));
    }
}

// The hide set off by the close button stays pending when the panel is opened again. Reopened
// after 0.1 s, the panel is visible at first and disappears 0.2 s later, when the 0.3 s counted
// from the close have passed.
TEST_F(MainMenuScene, AClosingPanelGoesEvenWhenOpenedAgainMeanwhile) {
    start();
    openWith("Canvas/Menu/Buttons/AboutButton");
    clickOrFail("Canvas/AboutPanel/Card/CloseButton");
    h->runSeconds(0.1f);
    clickOrFail("Canvas/Menu/Buttons/AboutButton");
    EXPECT_TRUE(shown("Canvas/AboutPanel"));
    h->runSeconds(0.2f);
    EXPECT_FALSE(shown("Canvas/AboutPanel"));
}
