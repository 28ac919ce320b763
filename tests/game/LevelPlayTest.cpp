// Playing the first levels through: winning on the clock, losing on contact, moves,
// stars and what the store keeps.
#include "LevelFixture.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/level/Data.hpp"
#include "game/level/LevelState.hpp"
#include "game/play/GameMaster.hpp"

#include <gtest/gtest.h>

#include <cmath>

using game::Data;
using Key = game::Data::Key;

using game::GameMaster;

namespace {
// Plays levels with simulated touches and checks the moves, stars, sounds and store entries that
// result. These two points are where Level1's pair of goo rest, and the touches are given relative
// to them. Tests either let the clock run out for a win or bring goo into contact for a loss, then
// read the GameMaster on the Canvas and the store. storeInt() gives -1 for a missing key, so -1
// means that nothing was ever written. Data keys take the build index: 2 is Level1 and 3 is
// Level2.
const eng::Vec2 kLeftGoo{-4.5f, -1.2f};
const eng::Vec2 kRightGoo{4.5f, -1.2f};

class LevelPlay : public LevelFixture {
protected:
    // The warm-up unless a test says otherwise.
    void start(const std::vector<eng::StoreEntry>& seeded = {}, const std::string& level = "Level1") {
        // The qualifier is needed because this start() hides the fixture's. The arguments are
        // swapped so that a test can pass seeds alone; another level then needs an explicit,
        // possibly empty, seed list first.
        LevelFixture::start(level, seeded);
    }
};
} // namespace

TEST_F(LevelPlay, DoingNothingOnTheWarmUpWinsWithThreeStarsWhenTheClockRunsOut) {
    start();
    EXPECT_EQ(h->label("Canvas/LevelIndex"), "Level: 1");
    ASSERT_TRUE(h->runUntil([&] { return winPanelShown(); }, 60 * 20));
    EXPECT_TRUE(game::LevelState::current().gameIsOver);
    EXPECT_EQ(storeInt(Data::isFinishedKey(2)), 1);
    EXPECT_EQ(storeInt(Data::starsKey(2)), 3);
    EXPECT_EQ(storeInt(Key::totalstarscount), 3);
    EXPECT_EQ(storeInt(Data::challengeKey(2)), 1) << "a win without a move";
    EXPECT_EQ(storeInt(Key::newChallenge), 1);
    EXPECT_EQ(storeInt(Key::amountOfGamesWonCounter), 1);
    EXPECT_EQ(storeInt(Key::AmountOfThreeStarsWinCounter), 1);
    EXPECT_EQ(h->find("Canvas/GameWinPanel/Card/Stars")->getComponent<eng::Image>()->sprite.name, "win_stars_3");
    EXPECT_EQ(h->label("Canvas/GameWinPanel/Card/MovesValue"), "0");
    EXPECT_FALSE(shown("Canvas/GameWinPanel/Card/FightTime")) << "no boss, no fight to time";
    h->runSeconds(2.f);
    EXPECT_EQ(storeInt(Key::amountOfGamesWonCounter), 1) << "the clock wins once";
}

TEST_F(LevelPlay, AWorseReplayKeepsTheBestStarsButStillCountsAndBreaksTheThreeStarRun) {
    start({{Data::isFinishedKey(2), 1}, {Data::starsKey(2), 3}, {Key::AmountOfThreeStarsWinCounter, 4}});
    for (int i = 0; i < 4; ++i) h->tap(kLeftGoo); // four grabs, one star on this level (marks 1, 3, 5)
    EXPECT_EQ(gm().movesCounter, 4);
    EXPECT_EQ(h->label("Canvas/MovesCounter"), "Moves: 4");
    ASSERT_TRUE(h->runUntil([&] { return winPanelShown(); }, 60 * 20));
    EXPECT_EQ(storeInt(Data::starsKey(2)), 3);
    EXPECT_EQ(storeInt(Key::amountOfGamesWonCounter), 1);
    EXPECT_EQ(storeInt(Key::AmountOfThreeStarsWinCounter), 0);
    EXPECT_EQ(h->find("Canvas/GameWinPanel/Card/Stars")->getComponent<eng::Image>()->sprite.name, "win_stars_1");
}

TEST_F(LevelPlay, TwoGooTouchingBothDieAndTheLevelIsLostTwice) {
    start({{Key::AmountOfThreeStarsWinCounter, 5}});
    h->drag(kLeftGoo, kRightGoo, 30);
    h->step(2);
    EXPECT_TRUE(gameOverShown());
    EXPECT_TRUE(gm().asLost);
    EXPECT_TRUE(game::LevelState::current().gameIsOver);
    EXPECT_EQ(storeInt(Key::AmountOfThreeStarsWinCounter), 0);
    // Each death runs the loss: two loss sounds on the controller beside its click.
    int lossSounds = 0;
    for (auto* source : h->find("Canvas")->getComponents<eng::AudioSource>()) lossSounds += source->clip.name == "lose2";
    EXPECT_EQ(lossSounds, 2);
    for (const char* goo : {"GooLeft", "GooRight"})
        EXPECT_FALSE(h->find(goo)->getComponent<eng::SpriteRenderer>()->enabled()) << goo << " is hidden";
    h->runSeconds(20.f);
    EXPECT_FALSE(winPanelShown()) << "a lost level never wins on the clock";
    EXPECT_EQ(storeInt(Data::isFinishedKey(2)), -1);
}

TEST_F(LevelPlay, EachGooOfAHeapDiesOnceNotOncePerTouch) {
    start();
    constexpr int kHeap = 60;
    for (int i = 0; i < kHeap; ++i) eng::SceneManager::instantiate("Goo", {4.f, 3.f, 0.f});
    h->step(2);
    EXPECT_TRUE(game::LevelState::current().gameIsOver);
    int lossSounds = 0;
    for (auto* source : h->find("Canvas")->getComponents<eng::AudioSource>()) lossSounds += source->clip.name == "lose2";
    EXPECT_EQ(lossSounds, kHeap) << "one loss per goo; each hears a touch from 59 others";
}

TEST_F(LevelPlay, TheClockTicksOnEachOfTheLastSixWholeSeconds) {
    start();
    auto* clock = h->find("Canvas/ClockBadge/Clock")->getComponent<eng::Animator>();
    std::vector<std::string> tickedAt;
    std::string before = clock->currentStateName();
    // The condition doubles as a probe that runs as the game advances. It notes the clock's label
    // only when the state changes to tick, so a tick lasting several frames is noted once, and two
    // ticks in a row need another state between them.
    h->runUntil(
        [&] {
            std::string now = clock->currentStateName();
            if (now == "tick" && before != "tick") tickedAt.push_back(h->label("Canvas/ClockBadge/Clock"));
            before = now;
            return winPanelShown();
        },
        60 * 20);
    EXPECT_EQ(tickedAt, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
}

TEST_F(LevelPlay, AMovingFingerThatSlidesOntoAGooGrabsItAndCountsOneMove) {
    start();
    // The finger lands at x -7, on empty ground. Ten moves of 0.25 then bring it 2.5 to the right,
    // onto the goo at -4.5, and the grab has to come from the moving finger.
    h->press(kLeftGoo + eng::Vec2{-2.5f, 0.f});
    h->step();
    EXPECT_EQ(gm().movesCounter, 0);
    for (int i = 1; i <= 10; ++i) {
        h->move(kLeftGoo + eng::Vec2{-2.5f + 0.25f * i, 0.f});
        h->step();
    }
    EXPECT_EQ(gm().movesCounter, 1);
    h->move(kLeftGoo + eng::Vec2{0.f, 1.5f});
    h->step();
    EXPECT_NEAR(h->find("GooLeft")->transform().position().y, kLeftGoo.y + 1.5f, 1e-3) << "it follows the finger";
    h->release(kLeftGoo + eng::Vec2{0.f, 1.5f});
    h->step();
    h->tap(kLeftGoo + eng::Vec2{0.f, 1.5f});
    EXPECT_EQ(gm().movesCounter, 2) << "lifting and touching again is a new move";
    EXPECT_FALSE(h->engine().services().vibration->vibrations().empty()) << "vibration is on by default";
}

TEST_F(LevelPlay, ATouchWhileTimeStandsStillNeitherGrabsNorMoves) {
    start();
    // Set after start(), which needs running time to bring the level up and close any pop-up.
    eng::Time::setTimeScale(0.f);
    h->drag(kLeftGoo, kLeftGoo + eng::Vec2{0.f, 2.f}, 10);
    EXPECT_EQ(gm().movesCounter, 0);
    EXPECT_NEAR(h->find("GooLeft")->transform().position().y, kLeftGoo.y, 1e-4);
}

TEST_F(LevelPlay, AFallingHazardKillsTheGooUnderItUnlessItIsDraggedAway) {
    useFixedDropper();
    start({}, "Level2");
    ASSERT_TRUE(h->runUntil([&] { return gameOverShown(); }, 60 * 10)) << "doing nothing loses Level2";

    start({}, "Level2");
    h->drag({0.f, -2.2f}, {-2.8f, -2.4f}, 20);
    ASSERT_TRUE(h->runUntil([&] { return winPanelShown() || gameOverShown(); }, 60 * 25));
    EXPECT_TRUE(winPanelShown()) << "one move clears the column";
    EXPECT_EQ(storeInt(Data::starsKey(3)), 3);
}

// The boss levels' quick-win challenges time the fight from the boss's first hit (the time
// left then, NAN for a win with no hit), not from the start of the clock.
TEST_F(LevelPlay, WinChallengesByMovesTimeLevelAndCounters) {
    struct Case {
        const char* scene;
        int moves;
        float firstHitLeft;
        float timeLeft;
        int gamesWon;    // including this win
        int threeStarRun; // before this win
        std::vector<int> achieved;
    };
    const float none = NAN;
    const Case cases[] = {
        {"Level1", 0, none, 0.f, 1, 0, {2}},
        {"Level1", 79, none, 0.f, 1, 0, {3, 6}},
        {"Level1", 86, none, 0.f, 1, 0, {3, 4}},
        {"Level1", 101, none, 0.f, 1, 0, {3, 4, 5}},
        {"Level30", 5, 28.f, 12.f, 1, 0, {7}},
        {"Level30", 5, 20.f, 6.f, 1, 0, {7, 8}},
        {"Level30", 5, 29.f, 9.f, 1, 0, {}},
        {"Level60", 5, 58.f, 39.f, 1, 0, {9}},
        {"Level60", 5, 44.f, 30.f, 1, 0, {9, 10}},
        {"Level60", 5, 59.f, 29.f, 1, 0, {}},
        {"Level60", 5, none, 50.f, 1, 0, {}},
        {"Level1", 5, 40.f, 30.f, 1, 0, {}},
        {"Level1", 5, none, 50.f, 201, 0, {18}},
        {"Level1", 5, none, 0.f, 501, 0, {18, 19, 20}},
        {"Level1", 5, none, 0.f, 1, 20, {21}},
        {"Level1", 5, none, 0.f, 1, 21, {}},
        {"Level1", 5, none, 0.f, 1, 30, {22}},
        {"Level1", 5, none, 0.f, 1, 50, {23}},
    };
    for (const Case& c : cases) {
        start(); // a fresh level controller: no fight timed yet
        for (int id = 0; id < 24; ++id) h->store().setInt(game::Data::challengeKey(id), 0);
        h->store().setInt(Key::amountOfGamesWonCounter, c.gamesWon);
        h->store().setInt(Key::AmountOfThreeStarsWinCounter, c.threeStarRun);
        eng::Scene named(c.scene, 2);
        GameMaster& master = gm();
        master.scene = &named;
        master.movesCounter = c.moves;
        if (!std::isnan(c.firstHitLeft)) {
            master.timer = c.firstHitLeft;
            master.bossHurt();
            master.timer = c.firstHitLeft - 1.f;
            master.bossHurt(); // a later hit leaves the fight's start where it was
        }
        master.timer = c.timeLeft;
        master.checkIfAnyWinChallengesCompleted();
        std::vector<int> achieved;
        for (int id = 0; id < 24; ++id)
            if (h->store().getInt(game::Data::challengeKey(id)) == 1) achieved.push_back(id);
        EXPECT_EQ(achieved, c.achieved) << c.scene << " moves " << c.moves << " first hit " << c.firstHitLeft
                                        << " time " << c.timeLeft << " won " << c.gamesWon << " run " << c.threeStarRun;
    }
}

TEST_F(LevelPlay, AHeldPieceTaggedProjectileHangsStillAndFallsWhenReleased) {
    start();
    eng::GameObject* ammo = eng::SceneManager::instantiate("Goo", {0.f, 2.f, 0.f});
    ASSERT_NE(ammo, nullptr);
    ammo->setTag("Projectile");
    auto& body = ammo->addComponent<eng::Rigidbody2D>();
    h->step(10);
    EXPECT_LT(body.velocity().y, 0.f) << "it falls before it is held";

    // Read again here because the piece has fallen for ten frames and is no longer where it was
    // created.
    const eng::Vec2 at = ammo->transform().position().xy();
    h->press(at);
    h->step();
    h->move(at + eng::Vec2{1.f, 0.f});
    h->step(5);
    EXPECT_EQ(body.gravityScale(), 0.f);
    // Zero gravity alone would let it keep the speed it had gathered, so this shows that the grab
    // also stops the fall.
    EXPECT_NEAR(body.velocity().y, 0.f, 1e-3) << "held still under the finger";
    EXPECT_NEAR(ammo->transform().position().x, at.x + 1.f, 1e-3);

    h->release(at + eng::Vec2{1.f, 0.f});
    h->step(10);
    EXPECT_EQ(body.gravityScale(), 1.f);
    EXPECT_LT(body.velocity().y, 0.f) << "released, it falls again";
}

TEST_F(LevelPlay, AnOrdinaryGooKeepsItsPhysicsSettingsWhenDragged) {
    start();
    auto& body = h->find("GooLeft")->addComponent<eng::Rigidbody2D>();
    body.setBodyType(eng::BodyType::Kinematic);
    // 0.5 differs from both the 0 of a held projectile and the 1 it gets back on release, so
    // either step applied to this goo would show.
    body.setGravityScale(0.5f);
    h->drag(kLeftGoo, kLeftGoo + eng::Vec2{0.f, 1.f}, 5);
    EXPECT_EQ(body.gravityScale(), 0.5f);
    // Proves that the drag really took hold; without a grab the unchanged gravity would mean
    // nothing.
    EXPECT_EQ(gm().movesCounter, 1);
}
