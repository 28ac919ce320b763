// The black hole of the real "Level60", piece by piece: its two healths, swallows and hits,
// the scaling queue, its actions by the health its bar shows, and its pull.
#include "LevelFixture.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/bosses/BlackHoleBossBehavior.hpp"
#include "game/bosses/HealthBarScript.hpp"
#include "game/level/Data.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::Data;

using game::BlackHoleBossBehavior;

namespace {
class BlackHole : public LevelFixture {
protected:
    void SetUp() override { begin(); }
    // The level from its start with its phases held back, and the hole risen to its perch and
    // held there.
    void begin() {
        start("Level60");
        h->find("Fight")->setActive(false);
        holdStill();
        h->runSeconds(0.9f);
    }
    eng::GameObject* hole() { return h->find("BlackHole/Hole"); }
    BlackHoleBossBehavior& boss() { return *hole()->getComponent<BlackHoleBossBehavior>(); }
    eng::Vec3 scale() { return h->find("BlackHole")->transform().localScale(); }
    eng::Animator& patrol() { return *h->find("BlackHole")->getComponent<eng::Animator>(); }
    // One of the three patrol paths is playing.
    bool patrolling() { return patrol().currentStateName().rfind("patrol", 0) == 0; }
    // The hole picks no action of its own while a test drives it.
    void holdStill() { boss().timerCounter = 1e6f; }
    // Every goo the fight's later phases bring, on the field now.
    void bringEveryGoo() {
        for (const char* wave : {"GooWave3", "GooWave4"}) h->find(wave)->setActive(true);
    }
    // Puts the goo of a container on the hole; it is swallowed at the next physics step.
    void feed(const std::string& container) {
        h->find(container + "/Goo")->transform().setPosition(hole()->transform().position());
    }
    const char* const goos_[6] = {"GooWest", "GooWave3/GooWest2", "GooWave4/GooWest3",
                                  "GooEast", "GooWave3/GooEast2", "GooWave4/GooEast3"};
};
} // namespace

TEST_F(BlackHole, StartsHalfFullInYellowAtTheSizeItWasPlaced) {
    EXPECT_EQ(boss().health, 0.5f);
    EXPECT_EQ(boss().trueHealth, 0.5f);
    EXPECT_FLOAT_EQ(h->find("BossBar/Bar")->transform().localScale().x, 0.5f);
    EXPECT_EQ(h->find("BossBar/Bar/BarSprite")->getComponent<eng::SpriteRenderer>()->color, game::HealthBarScript::kYellow);
    EXPECT_EQ(boss().sizeIncVector, (eng::Vec3{0.15f, 0.15f, 0.f}));
    EXPECT_EQ(boss().happyFace.name, "jelly_face_smirk") << "a calm hole smirks; it never smiles";
    EXPECT_TRUE(hole()->compareTag("BlackHoleBoss"));
}

// Each step of a row is a laser hit (H) or a swallow (S), a second apart.
TEST_F(BlackHole, HitsWinOnlyWhenTheTrueHealthIsBelowAFifthAndSwallowsFillTheBar) {
    const struct {
        const char* steps;
        bool won, lost;
    } cases[] = {
        {"HH", false, false},   {"HHH", true, false},  {"SHHH", false, false}, {"SHHHH", true, false},
        {"HSHHH", true, false}, {"SS", false, false},  {"SSS", false, true},   {"HSS", false, false},
        {"HSSSS", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        begin();
        bringEveryGoo();
        int fed = 0;
        for (const char* s = c.steps; *s; ++s) {
            if (*s == 'H') boss().getShot();
            else feed(goos_[fed++]);
            h->runSeconds(1.f);
        }
        EXPECT_EQ(winPanelShown(), c.won);
        EXPECT_EQ(gameOverShown(), c.lost);
        EXPECT_EQ(hole() == nullptr, c.won) << "the hole is gone when beaten";
        EXPECT_EQ(storeInt(Data::isFinishedKey(61)), c.won ? 1 : -1);
    }
}

TEST_F(BlackHole, TwoSwallowsFromHalfLeaveTheBarAHairUnderFullAndTheThirdLoses) {
    bringEveryGoo();
    feed("GooWest");
    h->step(); // one at a time: two goo on one spot would touch each other
    feed("GooEast");
    h->runSeconds(2.f);
    EXPECT_EQ(boss().trueHealth, 1.f);
    EXPECT_LT(boss().health, 1.f) << "fifty single-precision hundredths fall short of 1";
    EXPECT_GT(boss().health, 1.f - 1e-6f);
    EXPECT_FALSE(boss().isGameOverCalled);
    EXPECT_FALSE(gameOverShown());
    EXPECT_EQ(h->find("BossBar/Bar/BarSprite")->getComponent<eng::SpriteRenderer>()->color, game::HealthBarScript::kGreen);
    EXPECT_EQ(h->find("GooWest"), nullptr) << "a swallowed goo goes with its container";

    feed("GooWave3/GooWest2");
    ASSERT_TRUE(h->runUntil([&] { return gameOverShown(); }, 60));
    EXPECT_GE(boss().health, 1.f);
    EXPECT_TRUE(boss().isGameOverCalled);
    EXPECT_FALSE(h->find("BossBar")->getComponent<game::HealthBarScript>()->enabled());
    EXPECT_EQ(storeInt(Data::isFinishedKey(61)), -1);
}

TEST_F(BlackHole, ASwallowShowsItsEffectBrieflyAndPlaysOneOfTwoSwallowSounds) {
    feed("GooWest");
    h->step();
    EXPECT_EQ(roots("HoleGrow"), 1);
    const bool first = h->find("BlackHole/Hole/Swallow")->getComponent<eng::AudioSource>()->isPlaying();
    const bool second = h->find("BlackHole/Hole/Swallow2")->getComponent<eng::AudioSource>()->isPlaying();
    EXPECT_NE(first, second) << "exactly one of the two";
    h->runSeconds(0.35f);
    EXPECT_EQ(roots("HoleGrow"), 0) << "gone 0.3 s later";
}

TEST_F(BlackHole, HitSoundsAlternateStartingWithTheFirst) {
    auto playing = [&](const char* name) { return h->find(std::string("BlackHole/Hole/") + name)->getComponent<eng::AudioSource>()->isPlaying(); };
    boss().getShot();
    EXPECT_TRUE(playing("Ouch"));
    EXPECT_FALSE(playing("Ouch2"));
    // The field flips with each hit: 1 once Ouch has played, back to 0 after Ouch2, so it marks
    // which one the next hit uses.
    EXPECT_EQ(boss().lastOuchSound, 1);
    h->runSeconds(1.f);
    boss().getShot();
    EXPECT_TRUE(playing("Ouch2"));
    EXPECT_EQ(boss().lastOuchSound, 0);
}

TEST_F(BlackHole, AHitAndASwallowTogetherGrowAtOnceThenShrinkAfterwards) {
    const float start = scale().x;
    boss().getShot();
    feed("GooWest");
    h->step();
    EXPECT_EQ(boss().trueHealth, 0.5f) << "-0.25 and +0.25 at once";
    // The grow was queued at once, the shrink a tenth of a second later: the scale climbs
    // for the grow's 0.3 s and only then falls, never both at once.
    float peak = start, previous = start;
    int turns = 0;
    for (int frame = 0; frame < 60; ++frame) {
        h->step();
        const float now = scale().x;
        if (now < previous && previous >= peak) ++turns;
        if (now > peak) peak = now;
        previous = now;
    }
    EXPECT_EQ(turns, 1);
    EXPECT_GT(peak, start + 0.13f);
    EXPECT_LT(peak, start + 0.15f) << "no last step onto the destination";
    EXPECT_NEAR(scale().x, start, 0.03f);
    EXPECT_EQ(scale().z, 1.f) << "z never changes";
}

TEST_F(BlackHole, GrowsAskedForTogetherRunOneAfterAnother) {
    const float start = scale().x;
    feed("GooWest");
    h->step(2);
    feed("GooEast");
    h->step();
    h->runSeconds(0.3f);
    EXPECT_LT(scale().x, start + 0.16f) << "the second grow waits for the first";
    h->runSeconds(0.4f);
    EXPECT_GT(scale().x, start + 0.26f);
    EXPECT_FALSE(gameOverShown());
}

TEST_F(BlackHole, TheBarShowsHealthInItsColourBands) {
    boss().getShot();
    h->runSeconds(1.f);
    EXPECT_NEAR(boss().health, 0.25f, 1e-5f);
    EXPECT_EQ(h->find("BossBar/Bar/BarSprite")->getComponent<eng::SpriteRenderer>()->color, game::HealthBarScript::kYellow);
    // This hit finds a true health of 0.25, not below a fifth, so the hole survives with an empty
    // bar and its colour can still be read.
    boss().getShot();
    h->runSeconds(1.f);
    EXPECT_NEAR(boss().health, 0.f, 1e-5f);
    EXPECT_EQ(h->find("BossBar/Bar/BarSprite")->getComponent<eng::SpriteRenderer>()->color, game::HealthBarScript::kRed);
}

TEST_F(BlackHole, TheActionFollowsTheHealthTheBarShows) {
    const struct {
        float health;
        bool patrols, pulls;
    } cases[] = {{0.5f, true, false}, {0.89f, true, false}, {0.9f, false, true},
                 {0.95f, false, true}, {0.49f, true, true}, {0.1f, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        begin();
        boss().health = c.health;
        boss().timerCounter = 0.f;
        h->step(2);
        EXPECT_EQ(patrolling(), c.patrols) << patrol().currentStateName();
        EXPECT_EQ(roots("MindControlRing") == 1, c.pulls);
        EXPECT_EQ(boss().face->getComponent<eng::SpriteRenderer>()->sprite.name, c.pulls ? "face_angry" : "jelly_face_smirk");
        const float next = boss().timerCounter;
        EXPECT_TRUE(next > 3.9f && next <= 6.f) << next;
    }
}

TEST_F(BlackHole, TheFirstActionComesAboutOneSecondInAndTheNextFourToSixSecondsLater) {
    start("Level60");
    ASSERT_TRUE(h->runUntil([&] { return patrolling(); }, 120));
    EXPECT_NEAR(eng::Time::time(), 1.0, 0.05);
    const double first = eng::Time::time();
    ASSERT_TRUE(h->runUntil([&] { return !patrolling(); }, 60 * 6));
    ASSERT_TRUE(h->runUntil([&] { return patrolling(); }, 60 * 7));
    const double gap = eng::Time::time() - first;
    EXPECT_TRUE(gap > 3.95 && gap < 6.1) << gap;
}

TEST_F(BlackHole, APullDrawsEveryGooCollectedAtItsStartTwiceAsFastAsItsForce) {
    boss().pullForce = 1.f;
    eng::GameObject& goo = *h->find("GooWest/Goo");
    const eng::Vec3 from = goo.transform().position();
    boss().activateMindControl();
    eng::GameObject* late = eng::SceneManager::instantiate("Goo", {5.9f, -4.f, 0.f});
    const eng::Vec3 lateFrom = late->transform().position();
    h->step(30);
    const float moved = (goo.transform().position() - from).length();
    EXPECT_NEAR(moved, 2.f * 30.f / 60.f, 0.05f) << "two steps of the force a frame";
    EXPECT_EQ(late->transform().position(), lateFrom) << "a goo that came later is not pulled";
    eng::GameObject* ring = nullptr;
    for (auto* root : h->scene().roots())
        if (root->name() == "MindControlRing") ring = root;
    ASSERT_NE(ring, nullptr);
    // Placed on the face before the hole's own bob moves it on within the frame.
    EXPECT_NEAR(ring->transform().position().x, boss().face->transform().position().x, 0.01f) << "the effect sits on the face";
    EXPECT_NEAR(ring->transform().position().y, boss().face->transform().position().y, 0.01f);
    EXPECT_TRUE(h->find("BlackHole/Hole/Hum")->getComponent<eng::AudioSource>()->isPlaying());
    h->runSeconds(3.f);
    EXPECT_EQ(roots("MindControlRing"), 0);
    EXPECT_FALSE(h->find("BlackHole/Hole/Hum")->getComponent<eng::AudioSource>()->isPlaying());
    EXPECT_EQ(boss().face->getComponent<eng::SpriteRenderer>()->sprite.name, "jelly_face_smirk");
}

TEST_F(BlackHole, AHitAfterTheLevelIsLostOnTimeChangesNothing) {
    gm().timer = 0.1f;
    ASSERT_TRUE(h->runUntil([&] { return gameOverShown(); }, 60));
    boss().getShot();
    h->runSeconds(1.f);
    EXPECT_EQ(boss().trueHealth, 0.5f);
    EXPECT_EQ(boss().health, 0.5f);
    EXPECT_NE(hole(), nullptr);
}

TEST_F(BlackHole, DeathTakesTheHoleAndItsBarAwayWithABurstAndWins) {
    for (int hit = 0; hit < 3; ++hit) {
        boss().getShot();
        // A third of a second between hits is enough, as the win depends on the true health, which
        // falls in the call itself: the hits see 0.5, 0.25 and 0. The loop must stop there, since
        // boss() has no hole to return afterwards.
        h->step(20);
    }
    EXPECT_EQ(hole(), nullptr);
    EXPECT_EQ(h->find("BossBar"), nullptr);
    EXPECT_EQ(roots("HoleDeath"), 1);
    ASSERT_TRUE(h->runUntil([&] { return winPanelShown(); }, 60 * 3));
    EXPECT_EQ(storeInt(Data::isFinishedKey(61)), 1);
}

// The hole's two quick-win challenges time the fight from its first hit: a player who keeps
// the goo out of the hole's reach and strikes late beats it in under 15 seconds, one who feeds
// both goo at once, as the stored plays do, waits half the clock for the third.
TEST_F(BlackHole, ItsQuickWinChallengesTimeTheFightFromItsFirstHit) {
    const struct {
        const char* how;
        std::vector<float> hitsAt; // seconds of play
        bool nine, ten;
    } cases[] = {
        {"strikes late", {17.f, 24.f, 31.f}, true, true},
        {"strikes at 12 s", {12.f, 20.f, 31.f}, true, false},
        {"feeds both goo at once", {1.5f, 3.5f, 31.f}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        begin();
        for (float at : c.hitsAt) {
            h->runSeconds(at - (60.f - gm().timer));
            boss().getShot();
        }
        ASSERT_TRUE(h->runUntil([&] { return winPanelShown(); }, 60 * 5));
        EXPECT_EQ(storeInt(Data::challengeKey(9)), c.nine ? 1 : -1) << gm().fightSeconds() << " s after the first hit";
        EXPECT_EQ(storeInt(Data::challengeKey(10)), c.ten ? 1 : -1) << gm().fightSeconds() << " s after the first hit";
    }
}
