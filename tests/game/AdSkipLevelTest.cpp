// The rewarded advertisement that skips a lost level: the skip button's looks, what watching
// to the end or closing early leaves in the store, and levels that offer no skipping.
#include "AdFixture.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "game/level/Data.hpp"
#include "game/play/GameOverScript.hpp"

#include <gtest/gtest.h>
#include <optional>

using game::Data;
using Key = game::Data::Key;

using eng::AdEventKind;
using eng::AdFormat;

namespace {
// The spinner and the status text are children of this button. The aura is its neighbour under
// SkipLevel, so it has a path of its own.
const std::string kSkip = "Canvas/GameOverPanel/Card/SkipLevel/SkipLevelButton";

class AdSkipLevel : public AdFixture {
protected:
    void lose() {
        gm().GameOver();
        waitForPanel("Canvas/GameOverPanel");
    }
    bool usable() { return h->find(kSkip)->getComponent<eng::Button>()->interactable; }
};
} // namespace

TEST_F(AdSkipLevel, TheSkipButtonLooksAsTheAdsLoadEnds) {
    struct Case {
        const char* name;
        std::optional<AdEventKind> beforeLoss, afterLoss;
        bool usable, spinner, glow;
        std::string label;
    };
    const std::vector<Case> cases{
        {"still loading", std::nullopt, std::nullopt, false, true, false, "Skip"},
        {"loaded while the panel was hidden", AdEventKind::Loaded, std::nullopt, true, false, true, "Skip"},
        {"loaded while the panel shows", std::nullopt, AdEventKind::Loaded, true, false, true, "Skip"},
        {"failed while the panel shows", std::nullopt, AdEventKind::FailedToLoad, false, false, false, "Unavailable"},
        // A failed load is told when the panel opens, and asked for again then.
        {"failed while the panel was hidden", AdEventKind::FailedToLoad, std::nullopt, false, false, false, "Unavailable"},
        {"failed while hidden, loaded again", AdEventKind::FailedToLoad, AdEventKind::Loaded, true, false, true, "Skip"},
    };
    for (const Case& c : cases) {
        start("Level2");
        if (c.beforeLoss) {
            decideAll(AdFormat::Rewarded, *c.beforeLoss);
            h->step();
        }
        lose();
        if (c.afterLoss) decideAll(AdFormat::Rewarded, *c.afterLoss);
        h->step(2);
        EXPECT_EQ(usable(), c.usable) << c.name;
        EXPECT_EQ(shown(kSkip + "/Spinner"), c.spinner) << c.name;
        EXPECT_EQ(shown("Canvas/GameOverPanel/Card/SkipLevel/Aura"), c.glow) << c.name;
        EXPECT_EQ(h->label(kSkip + "/Status"), c.label) << c.name;
        EXPECT_TRUE(shown(kSkip + "/Status")) << c.name;
        if (c.beforeLoss == AdEventKind::FailedToLoad && !c.afterLoss) {
            EXPECT_EQ(ads().describe()["rewardedAds"][0]["state"], "loading") << "loaded again when the panel opened";
        }
    }
}

// The scene Level2 keeps its results under number 3. A skip marks it finished and writes 0 stars
// if it was never played, but keeps the 2 stars of an earlier win. Closing early writes none of
// this and still leads to the map.
TEST_F(AdSkipLevel, TheRewardStoresTheSkipAndEveryEndLeadsToTheMap) {
    struct Case {
        const char* name;
        std::vector<eng::StoreEntry> seeded;
        std::vector<AdEventKind> outcomes;
        int finished, stars, skipped, challenge11, requests; // -1: never written
    };
    // The request is counted when the button is clicked, not when the reward is earned. In the
    // last row 9 becomes 10, which achieves challenge 11 although the ad was closed early.
    const std::vector<Case> cases{
        {"watched to the end, never played before", {}, {AdEventKind::EarnedReward, AdEventKind::Closed}, 1, 0, 1, -1, 1},
        {"watched to the end, two stars before",
         {{Data::isFinishedKey(3), 1}, {Data::starsKey(3), 2}},
         {AdEventKind::EarnedReward, AdEventKind::Closed},
         1,
         2,
         1,
         -1,
         1},
        {"closed early", {}, {AdEventKind::Closed}, -1, -1, -1, -1, 1},
        {"the tenth request, closed early", {{Key::skiplevelcounter, 9}}, {AdEventKind::Closed}, -1, -1, -1, 1, 10},
    };
    for (const Case& c : cases) {
        start("Level2", c.seeded);
        decideAll(AdFormat::Rewarded, AdEventKind::Loaded);
        lose();
        clickOrFail(kSkip);
        ASSERT_TRUE(ads().coversGame()) << c.name << ": the rewarded ad is on screen";
        // Half a minute of play is not needed here: thirty frames under the open ad are enough to
        // show that the level does not change before the ad ends.
        h->step(30);
        EXPECT_EQ(h->scene().name(), "Level2") << c.name << ": the level waits under the ad";
        // The reward has to come before the closing, since closing ends the ad and leads away from
        // the level.
        for (AdEventKind outcome : c.outcomes) ads().decide(AdFormat::Rewarded, outcome);
        ASSERT_TRUE(h->runUntil([&] { return h->scene().name() == "LevelSelector"; }, 30)) << c.name;
        EXPECT_EQ(storeInt(Data::isFinishedKey(3)), c.finished) << c.name;
        EXPECT_EQ(storeInt(Data::starsKey(3)), c.stars) << c.name;
        EXPECT_EQ(storeInt(Key::isNewLevelSkiped), c.skipped) << c.name;
        EXPECT_EQ(storeInt(Data::challengeKey(11)), c.challenge11) << c.name;
        EXPECT_EQ(storeInt(Key::skiplevelcounter), c.requests) << c.name;
    }
}

TEST_F(AdSkipLevel, SkippingWithoutALoadedAdCountsTheRequestAndShowsNothing) {
    start("Level2");
    lose();
    // Without a loaded ad the button cannot be clicked, so the handler is called directly. The
    // request still counts, but no ad opens and the level stays.
    h->find("Canvas/GameOverPanel")->getComponent<game::GameOverScript>()->clickedSkipLevel();
    h->step(5);
    EXPECT_FALSE(ads().coversGame());
    EXPECT_EQ(timesShown("rewarded"), 0);
    EXPECT_EQ(storeInt(Key::skiplevelcounter), 1);
    EXPECT_EQ(h->scene().name(), "Level2");
}

TEST_F(AdSkipLevel, ALevelThatOffersNoSkippingShowsNoSkipButton) {
    start("Level1");
    // The ad is loaded on purpose, so the missing button is due to the level and not to an ad that
    // is not ready.
    decideAll(AdFormat::Rewarded, AdEventKind::Loaded);
    lose();
    EXPECT_FALSE(shown("Canvas/GameOverPanel/Card/SkipLevel"));
    EXPECT_FALSE(shown(kSkip));
}
