// Laser cannons on the real "Level60": the live window of a beam, the one shared live flag,
// the range that starts as "in", the loader and the beam's look.

#include "LevelFixture.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/bosses/BlackHoleBossBehavior.hpp"
#include "game/bosses/LaserCannonScript.hpp"
#include "game/bosses/LaserScript.hpp"
#include "game/movers/MoveTowardsBehavior.hpp"
#include "game/movers/RandomPatrol.hpp"

#include <gtest/gtest.h>

#include <vector>

using game::LaserCannonScript;

namespace {
class Lasers : public LevelFixture {
protected:
    void SetUp() override {
        start("Level60");
        boss().timerCounter = 1e6f; // the hole stays at home
    }
    eng::GameObject* hole() { return h->find("BlackHole/Hole"); }
    game::BlackHoleBossBehavior& boss() { return *hole()->getComponent<game::BlackHoleBossBehavior>(); }
    // A cannon far to the side, whose range the hole at home never touches.
    LaserCannonScript& sideCannon() {
        eng::GameObject* cannon = eng::SceneManager::instantiate("LaserCannon", {9.f, -4.2f, 0.f});
        auto* script = cannon->getComponent<LaserCannonScript>();
        script->bossScript = &boss();
        return *script;
    }
    // The hole's true health counts the hits: a quarter each.
    int hitsLanded() { return static_cast<int>((0.5f - boss().trueHealth) / 0.25f + 0.5f); }
};
} // namespace

// Beams fired at the given seconds; the hole has left the range before and comes back at
// `entersAt` (never, when negative, so the range still holds its first "in").
TEST_F(Lasers, ABeamHitsWhenTheHoleIsInRangeDuringItsLiveWindowOnce) {
    const struct {
        std::vector<float> firedAt;
        float entersAt;
        int hits;
    } cases[] = {
        {{0.f}, -1.f, 1},       // in range before any contact: the range starts as "in"
        {{0.f}, 1.0f, 1},       // comes in during the live window: hit at once
        {{0.f}, 0.4f, 1},       // in range before the beam goes live
        {{0.f}, 1.8f, 0},       // comes in after the window
        {{0.f, 0.2f}, -1.f, 2}, // two beams, two hits, at 0.7 and 0.9 s
        {{0.f, 0.2f}, 1.0f, 1}, // the second beam found the flag already set by the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firedAt.size() << " beams, enters at " << c.entersAt);
        start("Level60");
        boss().timerCounter = 1e6f;
        LaserCannonScript& cannon = sideCannon();
        h->step();
        EXPECT_TRUE(cannon.bossInLaserRange) << "starts true, not false";
        if (c.entersAt >= 0.f) cannon.OnTriggerExit2D(*hole()->getComponent<eng::CircleCollider2D>());
        size_t next = 0;
        for (int frame = 0; frame <= 150; ++frame) {
            const float t = static_cast<float>(frame) / 60.f;
            while (next < c.firedAt.size() && c.firedAt[next] <= t + 1e-4f) {
                cannon.activateLaser();
                ++next;
            }
            if (c.entersAt >= 0.f && frame == static_cast<int>(c.entersAt * 60.f + 0.5f))
                cannon.OnTriggerEnter2D(*hole()->getComponent<eng::CircleCollider2D>());
            h->step();
        }
        EXPECT_EQ(hitsLanded(), c.hits);
        EXPECT_FALSE(cannon.laserIsActive) << "cleared at 1.7 s at the latest";
    }
}

TEST_F(Lasers, TheBeamGoesLiveAtSevenTenthsOfASecondAndOnlyThen) {
    LaserCannonScript& cannon = sideCannon();
    h->step();
    cannon.OnTriggerExit2D(*hole()->getComponent<eng::CircleCollider2D>());
    cannon.activateLaser();
    h->runSeconds(0.65f);
    EXPECT_FALSE(cannon.laserIsActive);
    h->runSeconds(0.1f);
    EXPECT_TRUE(cannon.laserIsActive) << "live, but the hole is out of range";
    h->runSeconds(1.f);
    EXPECT_FALSE(cannon.laserIsActive);
    EXPECT_EQ(hitsLanded(), 0);
}

TEST_F(Lasers, AGooInALoaderFiresItsCannonAndGoesWithItsContainerEvenWhenNoHitCanLand) {
    auto& left = *h->find("CannonLeft")->getComponent<LaserCannonScript>();
    left.bossScript = nullptr; // this cannon can hit nothing
    h->find("GooWest/Goo")->transform().setPosition(h->find("LoaderLeft")->transform().position());
    h->step(2);
    EXPECT_EQ(h->find("GooWest"), nullptr) << "the goo and its container are gone";
    EXPECT_EQ(roots("LaserBeam"), 1);
    EXPECT_FALSE(gameOverShown());
    h->runSeconds(2.f);
    EXPECT_EQ(hitsLanded(), 0);
    EXPECT_EQ(roots("LaserBeam"), 0) << "the beam is removed 1.7 s after firing";
}

TEST_F(Lasers, ALoaderIgnoresWhatIsNoGoo) {
    eng::GameObject* other = eng::SceneManager::instantiate("HoleGrow", h->find("LoaderRight")->transform().position());
    other->addComponent<eng::CircleCollider2D>().setTrigger(true);
    h->step(2);
    EXPECT_EQ(roots("LaserBeam"), 0);
}

TEST_F(Lasers, TheBeamAppearsWhenItsAnimationSaysSoAndThenFlickers) {
    h->find("CannonRight")->getComponent<LaserCannonScript>()->activateLaser();
    h->step();
    eng::GameObject* beam = nullptr;
    for (auto* root : h->scene().roots())
        if (root->name() == "LaserBeam") beam = root;
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->transform().position(), h->find("CannonRight/ShotSpot")->transform().position());
    auto& look = *beam->getComponent<game::LaserScript>();
    EXPECT_FALSE(look.spawned);
    EXPECT_FALSE(beam->findChild("Laser")->activeSelf());
    h->runSeconds(0.75f);
    ASSERT_TRUE(look.spawned) << "the appearance animation called Spawned";
    for (const char* part : {"Laser", "Glow", "LightStart", "LightMiddle"}) EXPECT_TRUE(beam->findChild(part)->activeSelf()) << part;
    EXPECT_TRUE(beam->getComponent<eng::Animator>()->getBool("spawned"));
    for (int frame = 0; frame < 20; ++frame) {
        h->step();
        const float alpha = look.lightStart->color.a;
        EXPECT_GE(alpha, 0.2f);
        EXPECT_LE(alpha, 0.3f);
        EXPECT_EQ(look.lightMiddle->color.a, alpha) << "both lights share the draw";
        const float width = look.laser->transform().localScale().x;
        EXPECT_GE(width, 0.9f);
        EXPECT_LE(width, 1.1f);
    }
}

TEST_F(Lasers, AfterTheHoleIsBeatenTheCannonsStillFireButHitNothing) {
    for (int hit = 0; hit < 3; ++hit) {
        boss().getShot();
        h->step(20);
    }
    ASSERT_EQ(hole(), nullptr);
    auto& right = *h->find("CannonRight")->getComponent<LaserCannonScript>();
    right.activateLaser();
    h->runSeconds(1.f);
    EXPECT_EQ(roots("LaserBeam"), 1);
    EXPECT_TRUE(winPanelShown());
}

namespace {
// The lasers of "Level58" face targets, drones that drop pieces on the goo, and no black hole.
class LasersOnTargets : public LevelFixture {
protected:
    void SetUp() override { start("Level58"); }
    eng::GameObject* drone() { return h->find("Drone1"); }
    // The drone stands still in the left cannon's range, and a goo goes into its loader.
    void fireOnAStillDrone() {
        drone()->getComponent<game::RandomPatrol>()->speed = 0.f;
        drone()->transform().setPosition(h->find("CannonLeft")->transform().position() + eng::Vec3{0.f, 2.f, 0.f});
        h->find("GooWest/Goo")->transform().setPosition(h->find("LoaderLeft")->transform().position());
        h->step(2);
    }
};
} // namespace

TEST_F(LasersOnTargets, ALiveBeamBurstsATargetInItsRangeOnce) {
    fireOnAStillDrone();
    h->runSeconds(0.6f);
    EXPECT_NE(drone(), nullptr) << "still charging";
    h->runSeconds(0.2f);
    EXPECT_EQ(drone(), nullptr) << "burst once the beam went live";
    EXPECT_EQ(roots("BombBurst"), 1);
    EXPECT_FALSE(h->find("CannonLeft")->getComponent<LaserCannonScript>()->laserIsActive) << "one beam, one target";
    EXPECT_FALSE(gameOverShown());
}

TEST_F(LasersOnTargets, ATargetOutOfRangeIsLeftAlone) {
    drone()->getComponent<game::RandomPatrol>()->speed = 0.f;
    h->find("GooWest/Goo")->transform().setPosition(h->find("LoaderLeft")->transform().position());
    h->runSeconds(2.f);
    EXPECT_NE(drone(), nullptr);
    EXPECT_EQ(roots("BombBurst"), 0);
}

TEST_F(LasersOnTargets, FeedingTheLastGooLosesTheLevel) {
    for (const char* goo : {"GooEast", "GooHigh"}) {
        h->find(std::string(goo) + "/Goo")->transform().setPosition(h->find("LoaderRight")->transform().position());
        h->step(3);
        EXPECT_FALSE(gameOverShown()) << "goo are left to save";
    }
    for (const char* goo : {"GooLow", "GooWest"}) {
        h->find(std::string(goo) + "/Goo")->transform().setPosition(h->find("LoaderLeft")->transform().position());
        h->step(3);
    }
    EXPECT_TRUE(gameOverShown()) << "nothing left to save";
}

TEST_F(LasersOnTargets, AHunterChasesTheNearestGooAndTurnsOnTheNextOnceItsGooIsFed) {
    h->find("Hunter1Wave")->setActive(true);
    h->step(2);
    auto* chaser = h->find("Hunter1Wave/Hunter1")->getComponent<game::MoveTowardsBehavior>();
    ASSERT_NE(chaser, nullptr);
    EXPECT_EQ(chaser->otherObject.get(), h->find("GooWest/Goo")) << "the goo nearest its entry";
    h->find("GooWest/Goo")->transform().setPosition(h->find("LoaderLeft")->transform().position());
    h->step(3);
    EXPECT_EQ(chaser->otherObject.get(), h->find("GooLow/Goo")) << "the nearest goo still left";
}

namespace {
class LaserRanges : public LevelFixture {};
} // namespace

// A laser's range lies over the goo standing in it, at the goo's own depth on the boss level:
// a touch there still takes the goo, counts its move and drags it out.
TEST_F(LaserRanges, AGooStandingInALasersRangeIsGrabbedAndDraggedOut) {
    for (const char* level : {"Level58", "Level59", "Level60"}) {
        SCOPED_TRACE(level);
        start(level);
        eng::GameObject& goo = *h->find("GooWest/Goo");
        const eng::Vec3 cannon = h->find("CannonLeft")->transform().position();
        const eng::Vec2 inRange{cannon.x, cannon.y + 2.15f}; // the middle of the range
        goo.transform().setPosition({inRange.x, inRange.y, goo.transform().position().z});
        h->step();
        const int moves = gm().movesCounter;
        const eng::Vec2 out{inRange.x - 1.5f, inRange.y};
        h->drag(inRange, out, 20);
        h->step();
        EXPECT_EQ(gm().movesCounter, moves + 1);
        EXPECT_NEAR(goo.transform().position().x, out.x, 0.01f);
        EXPECT_NEAR(goo.transform().position().y, out.y, 0.01f);
        EXPECT_FALSE(gameOverShown());
    }
}
