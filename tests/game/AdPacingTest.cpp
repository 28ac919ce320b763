// Interstitials paced by restarts from the game-over panel, the pause menu and the win
// panel, and the level's banner shown only while paused.
#include "AdFixture.hpp"

#include "engine/core/Handle.hpp"
#include "engine/core/Scene.hpp"
#include "game/level/Data.hpp"

#include <gtest/gtest.h>

using Key = game::Data::Key;

using eng::AdEventKind;
using eng::AdFormat;

namespace {
// The screen the restart comes from matters, because the win panel uses a fixed limit while the
// other two use the stored spacing.
enum class From { GameOverPanel, PauseMenu, WinPanel };

class AdPacing : public AdFixture {
protected:
    void startLevel(const std::vector<eng::StoreEntry>& seeded, bool fill) {
        start("Level3", seeded);
        // Without filling, the loads stay undecided and no ad is ready when its turn comes.
        if (fill) fillEveryAd();
    }

    // One restart from `from`; an interstitial that shows is closed. Ends in the new level.
    void restart(From from, bool fill) {
        if (from == From::GameOverPanel) {
            gm().GameOver();
            waitForPanel("Canvas/GameOverPanel");
            clickOrFail("Canvas/GameOverPanel/Card/TryAgainButton");
        } else if (from == From::WinPanel) {
            gm().Win();
            waitForPanel("Canvas/GameWinPanel");
            clickOrFail("Canvas/GameWinPanel/Card/TryAgainButton");
        } else {
            clickOrFail("Canvas/PauseButton");
            // The pause menu needs this time to slide in before its button can be clicked.
            h->runSeconds(0.6f);
            clickOrFail("Canvas/PauseMenu/Card/RestartButton");
        }
        // The level does not reload while an ad covers the game, so the ad has to be closed before
        // the wait below.
        if (ads().coversGame()) ads().decide(AdFormat::Interstitial, AdEventKind::Closed);
        // The reloaded level has the same scene name, so the name cannot show that anything
        // happened. The handle to the old game master turns false when the old scene is gone.
        eng::Handle<game::GameMaster> old(&gm());
        ASSERT_TRUE(h->runUntil([&] { return !old; }, 120)) << "the level never reloaded";
        h->step();
        // The new level makes its own load requests, so they have to be filled again for the next
        // restart.
        if (fill) fillEveryAd();
    }
};
} // namespace

// From the game-over panel and the pause menu an ad is due when the count would pass the spacing.
// With the usual 5, five restarts store 5 and the sixth shows the ad and stores 0. With a spacing
// of 2 the third does so. The count lives in the store and so survives each reload.
TEST_F(AdPacing, RestartsCountTowardTheInterstitialAtEachCallersThreshold) {
    struct Case {
        const char* name;
        std::vector<eng::StoreEntry> seeded;
        From from;
        int restarts;
        bool fill;
        int interstitials;
        int counterAfter; // -1: never written
    };
    // On the win panel the ad is due on reaching 5: a stored 4 becomes 5 and shows it, although
    // the spacing is set to 9, while 2 just becomes 3. An ad that is due but not loaded still
    // resets the count to 0. With the status set to 1 the count is not written at all.
    const std::vector<Case> cases{
        {"five restarts from the game-over panel show none", {}, From::GameOverPanel, 5, true, 0, 5},
        {"the sixth shows one and starts the count again", {}, From::GameOverPanel, 6, true, 1, 0},
        {"the pause menu counts the same way", {}, From::PauseMenu, 6, true, 1, 0},
        {"a stored spacing of 2 shows on the third",
         {{Key::amountOfGamesBetweenTransionalAds, 2}},
         From::GameOverPanel,
         3,
         true,
         1,
         0},
        {"the win panel at 4 reaches its fixed 5",
         {{Key::gamesUntilTransionaladcounter, 4}, {Key::amountOfGamesBetweenTransionalAds, 9}},
         From::WinPanel,
         1,
         true,
         1,
         0},
        {"the win panel below 4 waits", {{Key::gamesUntilTransionaladcounter, 2}}, From::WinPanel, 1, true, 0, 3},
        {"an interstitial not loaded in time: the turn passes", {}, From::GameOverPanel, 6, false, 0, 0},
        {"interstitials off: nothing counts", {{Key::transitionAdsStatus, 1}}, From::GameOverPanel, 6, true, 0, -1},
    };
    for (const Case& c : cases) {
        startLevel(c.seeded, c.fill);
        for (int i = 0; i < c.restarts; ++i) restart(c.from, c.fill);
        EXPECT_EQ(timesShown("interstitial"), c.interstitials) << c.name;
        EXPECT_EQ(storeInt(Key::gamesUntilTransionaladcounter), c.counterAfter) << c.name;
        EXPECT_EQ(h->scene().name(), "Level3") << c.name;
    }
}

// Winning alone does not count, and neither does going on to the next level. The counter must be
// missing from the store, which storeInt reports as -1, and not merely be 0.
TEST_F(AdPacing, GoingOnOrLeavingForTheMapDoesNotCount) {
    startLevel({}, true);
    gm().Win();
    waitForPanel("Canvas/GameWinPanel");
    clickOrFail("Canvas/GameWinPanel/Card/NextButton");
    h->runSeconds(1.7f);
    ASSERT_EQ(h->scene().name(), "Level4");
    EXPECT_EQ(storeInt(Key::gamesUntilTransionaladcounter), -1);
}

TEST_F(AdPacing, PausingShowsTheLevelBannerTopRightAndResumingHidesIt) {
    startLevel({}, true);
    EXPECT_EQ(banner()["shown"], false) << "hidden while playing";
    EXPECT_EQ(banner()["unit"], "house-banner-level");
    EXPECT_EQ(banner()["size"], (nlohmann::json{1280 / 16, 180}));
    clickOrFail("Canvas/PauseButton");
    EXPECT_EQ(banner()["shown"], true);
    EXPECT_EQ(banner()["rect"], (nlohmann::json{1200.0, 540.0, 80.0, 180.0}));
    h->runSeconds(0.6f);
    clickOrFail("Canvas/PauseMenu/Card/ResumeButton");
    EXPECT_EQ(banner()["shown"], false);
}

TEST_F(AdPacing, ALevelBannerThatFailedToLoadNeverShows) {
    startLevel({}, false);
    // The level was started without filling, so its banner load is still open and can be made to
    // fail here. The failed banner stays in the network's list, which is why its state can be read
    // afterwards.
    decideAll(AdFormat::Banner, AdEventKind::FailedToLoad);
    clickOrFail("Canvas/PauseButton");
    h->runSeconds(0.6f);
    EXPECT_EQ(banner()["shown"], false);
    EXPECT_EQ(banner()["state"], "failedToLoad");
}
