// The ogre's fight on the real "Level30": won by five cannon hits, lost on time. Here the
// player's goo are taken off the field, so only the cannon and the clock decide.
#include "CannonFeeder.hpp"
#include "LevelFixture.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/bosses/BossMovment.hpp"
#include "game/bosses/BossShooting.hpp"
#include "game/controls/CannonMovment.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/level/Data.hpp"
#include "game/level/LevelState.hpp"

#include <gtest/gtest.h>

#include <cmath>

using game::Data;

namespace {
// The ammunition stands in two columns right of the ogre's walk; each piece comes down its
// column and in over the loader.
const CannonFeeder::Route kRoute{-1.0f, 6.6f, {5.7f, -1.6f}, -2.9f};
std::function<bool(float)> atLeast(float fill) {
    return [fill](float shown) { return shown >= fill; };
}
// The pieces at the start, then those the angry ogre's phase brings.
const std::vector<const char*> kFirstPieces{"Ammo1", "Ammo2"};
const std::vector<const char*> kSecondPieces{"AmmoWave2/Ammo3", "AmmoWave2/Ammo4", "AmmoWave2/Ammo5"};

class OgreLevel : public LevelFixture {
protected:
    void SetUp() override { startWithoutGoo(); }
    void startWithoutGoo() {
        start("Level30");
        for (const char* goo : {"GooLeft", "GooRight"}) h->find(goo)->setActive(false);
    }
    bool over() { return winPanelShown() || gameOverShown() || game::LevelState::current().gameIsOver; }
    const eng::Image& fill() { return *h->find("PowerMeter/Meter/Fill")->getComponent<eng::Image>(); }
    int hitsLeft() {
        eng::GameObject* ogre = h->find("Ogre");
        return ogre ? ogre->getComponent<game::BossMovment>()->boosHitCount : 0;
    }
    // Feeds the pieces in turn, each when the meter shows what the player is ready for,
    // until the fight is decided.
    void play(const std::function<bool(float)>& ready) {
        CannonFeeder feeder(*h, kRoute, fill());
        feeder.feedAll(kFirstPieces, ready, [&] { return over(); }, false);
        h->runUntil([&] { return over() || h->find("AmmoWave2")->activeSelf(); }, 60 * 20);
        feeder.feedAll(kSecondPieces, ready, [&] { return over(); });
    }
};
} // namespace

TEST_F(OgreLevel, APlayerWhoTimesTheMeterWinsWithFiveHits) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        startWithoutGoo();
        eng::Random::seed(seed);
        play(atLeast(0.8f));
        ASSERT_TRUE(winPanelShown());
        EXPECT_EQ(h->find("Ogre"), nullptr) << "the fifth hit killed the ogre";
        EXPECT_EQ(gm().movesCounter, 5) << "one piece a hit";
        EXPECT_EQ(storeInt(Data::isFinishedKey(31)), 1);
        EXPECT_EQ(storeInt(Data::starsKey(31)), 3);
        EXPECT_TRUE(h->logContains("Col CannonShot"));
        EXPECT_LT(gm().timer, 15.f) << "the last pieces come with the second phase: the fight takes half the clock";
    }
}

TEST_F(OgreLevel, ShotsOnALowMeterFallShortAndTheClockWinsTheFight) {
    play([](float fill) { return fill < 0.35f; });
    EXPECT_TRUE(gameOverShown());
    EXPECT_NE(h->find("Ogre"), nullptr);
    EXPECT_GT(hitsLeft(), 0);
    EXPECT_EQ(storeInt(Data::isFinishedKey(31)), -1);
}

// The ogre's two quick-win challenges time the fight from its first hit. Firing the first
// pieces at once leaves the ogre standing until the angry phase's pieces come; holding them
// back and firing all five once the rest have come beats it in a few seconds. Either way the
// fight takes more than half the clock.
TEST_F(OgreLevel, TheOgresQuickWinChallengesTimeTheFightFromItsFirstHit) {
    const struct {
        const char* how;
        bool holdFirstPieces;
        float waitAfterWave; // seconds the player lets pass once the rest have come
        bool seven, eight;
    } cases[] = {
        {"holds the first pieces, then fires all five", true, 0.f, true, true},
        {"fires the first pieces at once", false, 0.f, true, false},
        {"fires the first pieces at once and dawdles", false, 6.f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        startWithoutGoo();
        eng::Random::seed(4);
        CannonFeeder feeder(*h, kRoute, fill());
        const auto done = [&] { return over(); };
        if (!c.holdFirstPieces) feeder.feedAll(kFirstPieces, atLeast(0.8f), done, false);
        h->runUntil([&] { return over() || h->find("AmmoWave2")->activeSelf(); }, 60 * 20);
        h->runSeconds(c.waitAfterWave);
        std::vector<const char*> rest = kSecondPieces;
        if (c.holdFirstPieces) rest.insert(rest.begin(), kFirstPieces.begin(), kFirstPieces.end());
        feeder.feedAll(rest, atLeast(0.8f), done);
        ASSERT_TRUE(winPanelShown());
        EXPECT_LT(gm().timer, 15.f) << "the fight still lasts half the clock";
        EXPECT_EQ(storeInt(Data::challengeKey(7)), c.seven ? 1 : -1) << gm().fightSeconds() << " s after the first hit";
        EXPECT_EQ(storeInt(Data::challengeKey(8)), c.eight ? 1 : -1) << gm().fightSeconds() << " s after the first hit";
        EXPECT_TRUE(shown("Canvas/GameWinPanel/Card/FightTime")) << "the win panel says how long the ogre lasted";
        EXPECT_EQ(h->label("Canvas/GameWinPanel/Card/FightTime").rfind("Beaten in ", 0), 0u);
    }
}

TEST_F(OgreLevel, TheClockRunningOutLosesAndSwitchesTheCannonTheOgreAndItsShooterOff) {
    h->runSeconds(2.f);
    EXPECT_FALSE(gameOverShown()) << "nothing reaches the ammunition in the first two seconds";
    ASSERT_TRUE(h->runUntil([&] { return gameOverShown(); }, 60 * 30));
    EXPECT_LE(gm().timer, 0.f) << "lost on time";
    EXPECT_EQ(h->find("Canvas/GameOverPanel/Card/Message")->getComponent<eng::Text>()->text,
              "Time's up! The boss survived.");
    for (auto* capsule : h->find("Ogre")->getComponentsInChildren<eng::CapsuleCollider2D>(true))
        EXPECT_FALSE(capsule->enabled());
    // The cannon and the shooter read the ending from the level on their next beat; a loss
    // plays in slow motion, so a physics step comes only every few frames.
    h->step(8);
    EXPECT_TRUE(h->find("Cannon/Barrel")->getComponent<game::CannonMovment>()->gameOver);
    EXPECT_TRUE(h->find("BossShootSpot")->getComponent<game::BossShooting>()->isGameOver);
    EXPECT_TRUE(h->logContains("isGameOver True"));
    // A late shot passes through the ogre, and a late piece in the loader fires nothing.
    eng::SceneManager::instantiate("CannonBall", h->find("Ogre")->transform().position());
    eng::SceneManager::instantiate("Ammo", h->find("Loader")->transform().position());
    h->step(10);
    EXPECT_EQ(hitsLeft(), 5);
    int balls = 0;
    for (auto* root : h->scene().roots()) balls += root->name() == "CannonBall";
    EXPECT_EQ(balls, 1) << "only the late shot, none from the loader";
}

TEST_F(OgreLevel, TheAmmunitionStartsApartAndOnEveryScreenShape) {
    std::vector<game::DragAndDrop*> pieces;
    for (auto* piece : h->scene().findObjectsOfType<game::DragAndDrop>(true))
        if (piece->gameObject().compareTag("Projectile")) pieces.push_back(piece);
    ASSERT_EQ(pieces.size(), 7u) << "two at the start, three and two with the later phases";
    for (size_t i = 0; i < pieces.size(); ++i) {
        const eng::Vec2 a = pieces[i]->transform().position().xy();
        EXPECT_LE(std::fabs(a.x), 8.89f - 1.5f) << "inside the 16:9 play area, a goo's width from its edge";
        EXPECT_LE(std::fabs(a.y), 5.f - 1.5f);
        for (size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_GT((a - pieces[j]->transform().position().xy()).length(), 1.1f) << "no two pieces touch";
    }
}
