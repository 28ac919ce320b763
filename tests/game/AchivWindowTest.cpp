// The achievement window: tokens coloured by status, turning, selection in the info panel,
// collecting a reward with its burst and flying stars, closing, rebuilding and the
// milestone medals.
#include "game/MenuFixture.hpp"

#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"
#include "game/achievements/AchivmentScrollerHandler.hpp"
#include "game/achievements/AchivmentsImageColorScript.hpp"
#include "game/achievements/UiPlace.hpp"
#include "game/achievements/moveToSpotUIScript.hpp"
#include "game/achievements/newAchivmentTokenFlipControl.hpp"
#include "game/level/Data.hpp"

#include <cmath>
#include <set>

using game::Data;
using Key = game::Data::Key;

using game::newAchivmentTokenFlipControl;

namespace {
// The locked tint is a dark grey with alpha 240, the unlocked one plain white. The tests compare
// whole colours, alpha included.
const eng::Color kLocked = eng::Color::rgb255(39, 39, 39, 240);
const eng::Color kUnlocked = eng::Color::rgb255(255, 255, 255, 255);
constexpr const char* kPrompt = "Choose an achivment for more information";

// A token has two sides: the child "Image" is its front and the child "text" its back. The flip
// control turns between them, while the info panel shows the text and progress of the chosen
// token.
class AchievementWindow : public MenuScene {
protected:
    // The store is filled before the window opens, because the tokens take their colours and
    // labels from it at opening. Calling this again in one test starts over with a new store.
    void openWith(const std::vector<eng::StoreEntry>& seeded) {
        start(seeded);
        openAchievements();
    }
    newAchivmentTokenFlipControl& flip(int id) { return component<newAchivmentTokenFlipControl>(token(id)); }
    eng::Color frontColor(int id) { return component<eng::Image>(token(id) + "/Image").color; }
    // Looks only at direct children of the canvas, where bursts and flying stars are placed.
    // Objects already marked as destroyed are left out, so a finished star does not count even
    // while it is still listed.
    std::vector<eng::GameObject*> named(const std::string& name) {
        std::vector<eng::GameObject*> out;
        for (eng::GameObject* child : h->find("Canvas")->children())
            if (child->name() == name && !child->destroyed()) out.push_back(child);
        return out;
    }
    std::string info() { return h->label(kInfoText); }
    std::string progress() { return h->label(kInfoProgress); }
};
} // namespace

// Status 0 is locked, 1 achieved but not collected, 2 collected. Both 1 and 2 use the unlocked
// colour, so the label and the animator state are what tell them apart: the reward and "waiting"
// against "Done" and "front".
TEST_F(AchievementWindow, TokensAreColouredByStatusAndCollectedOnesReadDone) {
    openWith({{Data::challengeKey(3), 1}, {Data::challengeKey(4), 2}});
    EXPECT_EQ(frontColor(0), kLocked);
    EXPECT_EQ(frontColor(3), kUnlocked);
    EXPECT_EQ(frontColor(4), kUnlocked);
    EXPECT_EQ(h->label(token(4) + "/text"), "Done");
    EXPECT_EQ(h->label(token(3) + "/text"), "3") << "the back shows the star reward";
    EXPECT_FALSE(component<eng::Text>(token(3) + "/text").enabled()) << "the back waits for the turn";
    EXPECT_EQ(component<eng::Image>(token(7) + "/Image").sprite.name, "achiv_ogre_fast");
    EXPECT_EQ(component<eng::Animator>(token(3)).currentStateName(), "waiting") << "an uncollected reward draws the eye";
    EXPECT_EQ(component<eng::Animator>(token(4)).currentStateName(), "front");
}

// The reward of challenge 5 is 5 stars, so the 3 seeded ones become 8 as soon as the token is
// clicked, before any star has flown. The status goes from 1 to 2 in the same click.
TEST_F(AchievementWindow, CollectingAFiveStarChallengePaysOnceWithABurstAndFiveFlyingStars) {
    openWith({{Data::challengeKey(5), 1}, {Key::starsFromChallenges, 3}});
    // The token has to be scrolled into view first, because the click needs it on screen.
    scrollTo(5);
    std::set<eng::GameObject*> seen;
    std::vector<double> spawnedAt;
    clickOrFail(token(5));
    EXPECT_EQ(h->store().getInt(Key::starsFromChallenges, 0), 8);
    EXPECT_EQ(h->store().getInt(Data::challengeKey(5), 0), 2);
    EXPECT_EQ(h->label(token(5) + "/text"), "Done");
    EXPECT_EQ(info(), "Complete a level with more than 100 moves");
    EXPECT_EQ(progress(), "Complete");
    EXPECT_EQ(named("RewardBurst").size(), 1u);
    // Looking before stepping catches the star that appears with the click. The loop would stop at
    // a sixth star, so the count below also fails when too many come. With the expected five it
    // runs all 60 frames, which gives the turn time to finish.
    for (int frame = 0; frame < 60 && seen.size() < 6; ++frame) {
        for (eng::GameObject* star : named("FlyingStar"))
            if (seen.insert(star).second) spawnedAt.push_back(eng::Time::time());
        h->step();
    }
    ASSERT_EQ(spawnedAt.size(), 5u);
    // Stars can only appear on a frame, so the gap of 0.1 s is met to within about a frame.
    for (size_t i = 1; i < spawnedAt.size(); ++i) EXPECT_NEAR(spawnedAt[i] - spawnedAt[i - 1], 0.1, 0.02);
    EXPECT_TRUE(flip(5).isTextShowen);
    EXPECT_TRUE(component<eng::Text>(token(5) + "/text").enabled()) << "the back shows after the turn";
    EXPECT_FALSE(component<eng::Image>(token(5) + "/Image").enabled());
}

TEST_F(AchievementWindow, FlyingStarsStartAroundTheTokenAndEndAtTheStarCounter) {
    openWith({{Data::challengeKey(20), 1}});
    flip(20).clicked();
    auto stars = named("FlyingStar");
    ASSERT_EQ(stars.size(), 1u) << "the first star comes at once";
    const eng::Vec3 t = game::UiPlace::of(*h->find(token(20)));
    const eng::Vec3 s = game::UiPlace::of(*stars.front());
    // One unit left or down of the token, or level with it (as placed on the canvas).
    const auto around = [](float star, float token) {
        return std::fabs(star - token) < 1e-3f || std::fabs(star - (token - 1.f)) < 1e-3f;
    };
    EXPECT_TRUE(around(s.x, t.x)) << s.x << " from " << t.x;
    EXPECT_TRUE(around(s.y, t.y)) << s.y << " from " << t.y;
    const eng::Vec3 counter = game::UiPlace::of(*h->find("Canvas/AchievementsPanel/Card/StarCounter"));
    auto& flight = *stars.front()->getComponent<game::moveToSpotUIScript>();
    EXPECT_EQ(flight.targetPosition.x, counter.x);
    EXPECT_EQ(flight.targetPosition.y, counter.y);
    eng::Handle<eng::GameObject> first(stars.front());
    ASSERT_TRUE(h->runUntil([&] { return flight.isAnimationActive; }, 120)) << "the star arrives";
    EXPECT_TRUE(first);
    h->runSeconds(0.35f);
    EXPECT_FALSE(first) << "gone 0.3 s after arriving";
    h->runSeconds(3.f);
    EXPECT_TRUE(named("FlyingStar").empty());
    EXPECT_EQ(h->store().getInt(Key::starsFromChallenges, 0), 15);
}

// The first tap collects the 2 stars and turns the token. The second turns it back and restores
// the prompt, with the total still 2 and the status still 2.
TEST_F(AchievementWindow, TappingTheShownBackAgainClearsTheChoiceAndPaysNothing) {
    openWith({{Data::challengeKey(2), 1}});
    tapToken(2);
    // A tap during a turn is ignored, so the turn must be over before the second tap.
    h->runSeconds(0.4f);
    tapToken(2);
    EXPECT_EQ(info(), kPrompt);
    EXPECT_EQ(progress(), "");
    EXPECT_FALSE(flip(2).isTextShowen);
    EXPECT_EQ(h->store().getInt(Key::starsFromChallenges, 0), 2);
    EXPECT_EQ(h->store().getInt(Data::challengeKey(2), 0), 2);
}

TEST_F(AchievementWindow, ATapDuringATurnIsIgnored) {
    openWith({});
    tapToken(1);
    // Without this check the test could pass or fail for the wrong reason: after a finished turn
    // the second click would turn the token back and clear the choice.
    ASSERT_TRUE(flip(1).isRunining);
    clickOrFail(token(1));
    EXPECT_TRUE(flip(1).isTextShowen);
    EXPECT_EQ(info(), "Watch the Leader Board");
    EXPECT_EQ(progress(), "In Progress");
}

TEST_F(AchievementWindow, TheProgressLineFollowsStatusAndCounter) {
    struct Case {
        int id;
        std::vector<eng::StoreEntry> seeded;
        const char* progress;
    };
    // Challenge 12 shows its counter only when it is above zero: 7 gives "Progression: 7", none
    // gives "In Progress". Challenge 0 has no counter and reads "In Progress" too. A collected
    // challenge reads "Complete", even one such as 19 that has a counter.
    for (const Case& c : {Case{12, {{Key::skiplevelcounter, 7}}, "Progression: 7"}, Case{12, {}, "In Progress"},
                          Case{0, {}, "In Progress"}, Case{19, {{Data::challengeKey(19), 2}}, "Complete"}}) {
        SCOPED_TRACE(c.progress);
        openWith(c.seeded);
        tapToken(c.id);
        EXPECT_EQ(progress(), c.progress);
    }
}

// Only one token is turned at a time. Choosing token 1 clears the flag of token 0 at once, but the
// front image of token 0 comes back only when its turn has played, hence the second wait.
TEST_F(AchievementWindow, ChoosingAnotherTokenTurnsTheFirstBack) {
    openWith({});
    tapToken(0);
    h->runSeconds(0.4f);
    tapToken(1);
    EXPECT_FALSE(flip(0).isTextShowen);
    EXPECT_TRUE(flip(1).isTextShowen);
    EXPECT_EQ(info(), "Watch the Leader Board");
    h->runSeconds(0.4f);
    EXPECT_EQ(component<eng::Animator>(token(0)).currentStateName(), "front");
    EXPECT_TRUE(component<eng::Image>(token(0) + "/Image").enabled());
}

// Closing clears the choice and the turned flag straight away, while the panel is still leaving.
// The front and back are checked after reopening, since the token was left showing its back.
TEST_F(AchievementWindow, ClosingResetsTheInfoAndEveryTokenStartsFromItsFront) {
    openWith({});
    tapToken(6);
    h->runSeconds(0.4f);
    clickOrFail("Canvas/AchievementsPanel/Card/CloseButton");
    EXPECT_EQ(info(), kPrompt);
    EXPECT_FALSE(flip(6).isTextShowen);
    h->runSeconds(0.5f);
    openAchievements();
    EXPECT_TRUE(component<eng::Image>(token(6) + "/Image").enabled());
    EXPECT_FALSE(component<eng::Text>(token(6) + "/text").enabled());
}

// The button on the menu achieves challenge 16 while the window is closed. Opening it again must
// read the store anew and replace the old tokens, not add 24 more to them.
TEST_F(AchievementWindow, ReopeningShowsWhatHappenedMeanwhile) {
    openWith({});
    EXPECT_EQ(frontColor(16), kLocked);
    clickOrFail("Canvas/AchievementsPanel/Card/CloseButton");
    h->runSeconds(0.5f);
    clickOrFail("Canvas/Menu/Social/FirstPageButton");
    openAchievements();
    EXPECT_EQ(frontColor(16), kUnlocked);
    EXPECT_EQ(component<game::AchivmentScrollerHandler>("Canvas/AchievementsPanel/Card/Tokens").tokenList.size(), 24u);
    int tokens = 0;
    // Old tokens marked as destroyed may still be listed under the parent, so they are not
    // counted.
    for (eng::GameObject* child : h->find(kTokens)->children()) tokens += child->destroyed() ? 0 : 1;
    EXPECT_EQ(tokens, 24);
}

// A total of 69 stars opens the first three medals. Finished level 31 adds index 4 and finished
// level 61 adds index 10, each independently of the medals between them. In the last case the key
// for 61 exists with the value 0, which does not count as finished.
TEST_F(AchievementWindow, MilestonesOpenWithLevelStarsAndFinishedBosses) {
    struct Case {
        std::vector<eng::StoreEntry> bosses;
        std::set<int> unlocked;
    };
    for (const Case& c : {Case{{}, {0, 1, 2}}, Case{{{Data::isFinishedKey(31), 1}}, {0, 1, 2, 4}},
                          Case{{{Data::isFinishedKey(31), 1}, {Data::isFinishedKey(61), 1}}, {0, 1, 2, 4, 10}},
                          Case{{{Data::isFinishedKey(61), 0}}, {0, 1, 2}}}) {
        auto seeded = c.bosses;
        seeded.push_back({Key::totalstarscount, 69});
        openWith(seeded);
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            // Indexes start at 0 and object names at 1, so index 4 is checked on Milestone5.
            const std::string path = "Canvas/AchievementsPanel/Card/Milestones/Row/Milestone" + std::to_string(i + 1);
            EXPECT_EQ(component<eng::Image>(path).color, c.unlocked.count(i) ? kUnlocked : kLocked);
        }
    }
}

// Three taps collect, turn back and choose again. The first changes the status to 2, and the third
// finds it there, so the 15 stars are not paid again.
TEST_F(AchievementWindow, CollectingTheTwentiethChallengeByTouchAddsFifteenStars) {
    openWith({{Data::challengeKey(20), 1}});
    tapToken(20);
    h->runSeconds(2.f);
    EXPECT_EQ(h->store().getInt(Key::starsFromChallenges, 0), 15);
    EXPECT_EQ(h->store().getInt(Data::challengeKey(20), 0), 2);
    tapToken(20);
    h->runSeconds(0.4f);
    tapToken(20);
    EXPECT_EQ(h->store().getInt(Key::starsFromChallenges, 0), 15) << "paid once";
}
