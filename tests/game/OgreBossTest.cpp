// The ogre's fight, piece by piece: its health bar, its projectiles, its pacing, hits,
// shooting and colour.
#include "LevelFixture.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "game/bosses/BossColorChange.hpp"
#include "game/bosses/BossMovment.hpp"
#include "game/bosses/BossShooting.hpp"
#include "game/bosses/HealthBarScript.hpp"
#include "game/bosses/IronManProjectileBehaviourScript.hpp"

#include "game/level/Data.hpp"
#include "game/level/LevelState.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using game::Data;
using Key = game::Data::Key;

using game::HealthBarScript;

namespace {
// Where one of Level1's goo stands; a projectile spawned straight above it falls onto it.
const eng::Vec2 kLevel1Goo{-4.5f, -1.2f};

// Tries the fight's prefabs singly in a running Level1. Objects are looked up by name among the
// scene's roots, and those already marked destroyed are passed over, so a count drops as soon as
// something is destroyed.
class OgreParts : public LevelFixture {
protected:
    void SetUp() override { start("Level1"); }
    eng::GameObject& spawn(const std::string& prefab, eng::Vec3 at, float angle = 0.f) {
        eng::GameObject* o = eng::SceneManager::instantiate(prefab, at, {0.f, 0.f, angle});
        // Throwing makes a misspelt or absent prefab fail the test with its name instead of
        // dereferencing null.
        if (!o) throw std::runtime_error("no prefab " + prefab);
        return *o;
    }
    eng::GameObject* named(const std::string& name) {
        for (auto* root : h->scene().roots())
            if (root->name() == name && !root->destroyed()) return root;
        return nullptr;
    }
    int count(const std::string& name) {
        int n = 0;
        // The comparison binds looser than the member calls but tighter than `+=`, so each match
        // adds 1 and each miss adds 0.
        for (auto* root : h->scene().roots()) n += root->name() == name && !root->destroyed();
        return n;
    }
};
} // namespace

TEST_F(OgreParts, TheHealthBarStretchesItsBarAndColoursItsSprite) {
    eng::GameObject& barObject = spawn("BossHealthBar", {0.f, 3.f, 0.f});
    auto& bar = *barObject.getComponent<HealthBarScript>();
    ASSERT_TRUE(bar.bar) << "the child Bar is found when the bar is created";
    auto* sprite = barObject.findChild("Bar/BarSprite")->getComponent<eng::SpriteRenderer>();
    const struct {
        float size;
        eng::Color color;
    } cases[] = {{1.f, HealthBarScript::kGreen}, {0.6f, HealthBarScript::kYellow}, {0.2f, HealthBarScript::kRed}, {0.f, HealthBarScript::kRed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        bar.SetSize(c.size);
        bar.SetColor(c.color);
        // Only x carries the size; y stays at 1 and z is set to 0.
        EXPECT_EQ(bar.bar->transform().localScale(), (eng::Vec3{c.size, 1.f, 0.f}));
        EXPECT_EQ(sprite->color, c.color);
        // The bar shrinks toward its left end, which stays put.
        const eng::Vec3 left = sprite->transform().position() - eng::Vec3{sprite->drawnSize().x / 2.f, 0.f, 0.f};
        // The sprite's centre less half its drawn width is its left edge, which must sit on the
        // Bar object's own position. At size 0.6 the width is 3.94 * 0.6 = 2.364, and at size 0
        // edge and centre fall together.
        EXPECT_NEAR(left.x, barObject.findChild("Bar")->transform().position().x, 1e-4);
        EXPECT_NEAR(sprite->drawnSize().x, 3.94f * c.size, 1e-4);
    }
}

TEST_F(OgreParts, AnOgreProjectileFliesAlongItsOwnDownDirection) {
    // Turning the down direction (0, -1) counter-clockwise by the spawn angle gives each row: 90
    // degrees makes it (1, 0), pointing right, and -90 makes it (-1, 0), pointing left.
    const struct {
        float angle;
        eng::Vec2 direction;
    } cases[] = {{0.f, {0.f, -1.f}}, {90.f, {1.f, 0.f}}, {180.f, {0.f, 1.f}}, {-90.f, {-1.f, 0.f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        eng::GameObject& bomb = spawn("OgreBomb", {0.f, 2.f, 0.f}, c.angle);
        const float speed = bomb.getComponent<game::IronManProjectileBehaviourScript>()->speed;
        ASSERT_GT(speed, 0.f);
        // One frame gets the projectile going before its start is measured. The 30 frames after it
        // are half a second, hence the 0.5 in the expected distances.
        h->step();
        const eng::Vec3 from = bomb.transform().position();
        h->step(30);
        const eng::Vec2 moved = (bomb.transform().position() - from).xy();
        EXPECT_NEAR(moved.x, c.direction.x * speed * 0.5f, 1e-3);
        EXPECT_NEAR(moved.y, c.direction.y * speed * 0.5f, 1e-3);
        // Removed so that the next case starts with a single projectile at the shared spawn point.
        eng::SceneManager::destroy(&bomb);
    }
}

TEST_F(OgreParts, AProjectileStandsStillWhileGameTimeDoes) {
    eng::GameObject& bomb = spawn("OgreBomb", {0.f, 2.f, 0.f});
    h->step();
    // The time scale is set after a first frame, so the projectile is already flying and it is the
    // stopped clock that holds it.
    eng::Time::setTimeScale(0.f);
    const eng::Vec3 from = bomb.transform().position();
    h->step(30);
    EXPECT_EQ(bomb.transform().position(), from);
}

TEST_F(OgreParts, AProjectileOnATargetMarkBurstsAtTheMarksCentreAndTakesTheMarkAway) {
    eng::GameObject& mark = spawn("TargetMark", {5.f, 0.f, 0.f});
    // A mark whose collider sits off its position: the burst is at the collider's centre.
    mark.getComponent<eng::CircleCollider2D>()->setOffset({0.f, 0.4f});
    spawn("OgreBomb", {5.f, 2.f, 0.f});
    ASSERT_TRUE(h->runUntil([&] { return count("BombBurst") == 1; }, 60));
    eng::GameObject* burst = named("BombBurst");
    EXPECT_NEAR(burst->transform().position().x, 5.f, 1e-4);
    // The mark is at y 0 and its collider 0.4 higher, so 0.4 tells the collider's centre from the
    // mark's position and from wherever the projectile was on contact.
    EXPECT_NEAR(burst->transform().position().y, 0.4f, 1e-4);
    // The burst appears in the frame of the contact; the mark and the projectile are checked one
    // frame later, when their removal is done.
    h->step();
    EXPECT_EQ(count("TargetMark"), 0) << "the mark is gone";
    EXPECT_EQ(count("OgreBomb"), 0) << "the projectile is gone";
    EXPECT_EQ(count("BombHit"), 0);
    EXPECT_FALSE(gameOverShown());
}

TEST_F(OgreParts, AProjectileOnAGooBurstsWithTheHitEffectAndTheGooDies) {
    spawn("OgreBomb", {kLevel1Goo.x, kLevel1Goo.y + 2.f, 0.f});
    ASSERT_TRUE(h->runUntil([&] { return count("BombHit") == 1; }, 60));
    EXPECT_NEAR(named("BombHit")->transform().position().x, kLevel1Goo.x, 1e-4);
    // The two effects exclude each other: a goo gives BombHit, a mark gives BombBurst.
    EXPECT_EQ(count("BombBurst"), 0);
    h->step();
    EXPECT_EQ(count("OgreBomb"), 0);
    ASSERT_TRUE(h->runUntil([&] { return gameOverShown(); }, 60)) << "the goo died of the contact";
}

TEST_F(OgreParts, AProjectileTouchingTwoMarksAtOnceBurstsOnceAndTakesOneMark) {
    // Both marks share one place, so the projectile touches them in the same step, before its own
    // removal can take effect. The first contact has to use it up.
    spawn("TargetMark", {-6.f, 0.f, 0.f});
    spawn("TargetMark", {-6.f, 0.f, 0.f});
    spawn("OgreBomb", {-6.f, 2.f, 0.f});
    // Waits for any number of bursts, so that two at once reach the exact count below instead of
    // running into the timeout.
    ASSERT_TRUE(h->runUntil([&] { return count("BombBurst") > 0; }, 60));
    h->step();
    EXPECT_EQ(count("BombBurst"), 1);
    EXPECT_EQ(count("TargetMark"), 1);
}

TEST_F(OgreParts, AProjectileIgnoresWhatIsNeitherMarkNorGoo) {
    eng::GameObject& other = spawn("TargetMark", {6.f, 0.f, 0.f});
    // Everything but the tag is as in the earlier mark test, so the tag alone decides whether the
    // projectile reacts.
    other.setTag("Untagged");
    eng::GameObject& bomb = spawn("OgreBomb", {6.f, 2.f, 0.f});
    h->step(60);
    EXPECT_EQ(count("TargetMark"), 1);
    EXPECT_LT(bomb.transform().position().y, -0.5f) << "it flew on through";
    EXPECT_EQ(count("BombBurst") + count("BombHit"), 0);
}

namespace {
// The real ogre of "Level30", with the player's goo taken out from under its bombs.
class Ogre : public LevelFixture {
protected:
    void SetUp() override {
        start("Level30");
        for (const char* goo : {"GooLeft", "GooRight"}) h->find(goo)->setActive(false);
    }
    eng::GameObject* ogre() { return h->find("Ogre"); }
    game::BossMovment& boss() { return *ogre()->getComponent<game::BossMovment>(); }
    game::BossShooting& shooter() { return *h->find("BossShootSpot")->getComponent<game::BossShooting>(); }
    eng::SpriteRenderer& barSprite() {
        return *h->find("Ogre/HealthBar/Bar/BarSprite")->getComponent<eng::SpriteRenderer>();
    }
    // A cannon shot appearing on the ogre.
    void shoot() { eng::SceneManager::instantiate("CannonBall", ogre()->transform().position()); }
};
} // namespace

TEST_F(Ogre, ExactlyFiveShotsWinAndFourLeaveTheBarAtAFifthInRed) {
    // Each hit takes a fifth off a full bar of 1, while the hit counter runs down from 5.
    const float barAfter[] = {0.8f, 0.6f, 0.4f, 0.2f};
    for (int hit = 0; hit < 4; ++hit) {
        SCOPED_TRACE(hit + 1);
        shoot();
        // The health drains in small steps rather than at once; a second is enough for it to
        // settle before the next shot.
        h->runSeconds(1.f);
        EXPECT_EQ(boss().boosHitCount, 4 - hit);
        // Twenty steps of a hundredth, in single precision a hair above the fifth.
        EXPECT_GE(boss().health, barAfter[hit]);
        EXPECT_LT(boss().health, barAfter[hit] + 1e-5f);
        // The bar's x scale is the health itself, so the two must agree after each hit.
        EXPECT_FLOAT_EQ(h->find("Ogre/HealthBar/Bar")->transform().localScale().x, boss().health);
        EXPECT_EQ(roots("CannonBall"), 0) << "the ogre takes the shot away";
    }
    EXPECT_EQ(barSprite().color, HealthBarScript::kRed) << "0.2 is at most 0.26";
    EXPECT_FALSE(winPanelShown());
    shoot();
    ASSERT_TRUE(h->runUntil([&] { return winPanelShown(); }, 60 * 3));
    EXPECT_EQ(ogre(), nullptr) << "the ogre is gone";
    EXPECT_EQ(roots("OgreDeath"), 1);
    // The finished flag is kept under the following number: winning Level30 sets the key for 31.
    EXPECT_EQ(storeInt(Data::isFinishedKey(31)), 1);
}

TEST_F(Ogre, TheBarTurnsYellowAsItPassesHalfAndRedAsItPassesAQuarter) {
    // Two hits bring the health from 1 to 0.6, just above the yellow threshold. The third then
    // drains it to 0.4 and the fourth to 0.2, so each of them crosses one threshold.
    for (int hit = 0; hit < 2; ++hit) {
        shoot();
        h->runSeconds(1.f);
    }
    EXPECT_EQ(barSprite().color, HealthBarScript::kGreen) << "0.6 is still green";
    // -1 stands for a colour not seen yet. Each variable takes the health at the first frame
    // showing its colour and keeps it.
    float yellowAt = -1.f, redAt = -1.f;
    for (int hit = 0; hit < 2; ++hit) {
        shoot();
        for (int f = 0; f < 60; ++f) {
            h->step();
            if (yellowAt < 0.f && barSprite().color == HealthBarScript::kYellow) yellowAt = boss().health;
            if (redAt < 0.f && barSprite().color == HealthBarScript::kRed) redAt = boss().health;
        }
    }
    // The first step at or below the threshold changes the colour (in single precision the
    // steps land a hair above 0.51 and 0.26, so the change comes one step later).
    EXPECT_LE(yellowAt, 0.51f) << "the third hit passes 0.51";
    // The change may lag by at most one step of 0.01, with a little room for rounding. This bound
    // also fails if the colour never appeared, as -1 would pass the check above it.
    EXPECT_GT(yellowAt, 0.51f - 0.0101f);
    EXPECT_LE(redAt, 0.26f) << "the fourth hit passes 0.26";
    EXPECT_GT(redAt, 0.26f - 0.0101f);
}

TEST_F(Ogre, AHitShakesTheOgreSoundsAndSparksBelowIt) {
    // Noted before the shot, so the sparks are measured against where the ogre stood when hit.
    const eng::Vec3 at = ogre()->transform().position();
    shoot();
    ASSERT_TRUE(h->runUntil([&] { return roots("OgreHitEffect") == 1; }, 10));
    eng::GameObject* sparks = nullptr;
    for (auto* root : h->scene().roots())
        if (root->name() == "OgreHitEffect") sparks = root;
    EXPECT_NEAR(sparks->transform().position().y, at.y - 2.f, 0.05f);
    EXPECT_NEAR(sparks->transform().eulerAngles().x, 45.f, 1e-4);
    EXPECT_TRUE(boss().getHitsound->isPlaying());
    EXPECT_EQ(ogre()->getComponent<eng::Animator>()->currentStateName(), "hurt");
}

TEST_F(Ogre, TwoShotsInTheKillingMomentSignalOneWin) {
    // One hit is left, so either of the two shots would kill. Both lie on the ogre in the same
    // step, and the second must not count as another win.
    boss().boosHitCount = 1;
    shoot();
    shoot();
    ASSERT_TRUE(h->runUntil([&] { return winPanelShown(); }, 60));
    // The extra second gives a repeated win or a second death effect time to show before the
    // counts are read.
    h->runSeconds(1.f);
    EXPECT_EQ(storeInt(Key::amountOfGamesWonCounter), 1);
    EXPECT_EQ(roots("OgreDeath"), 1);
}

TEST_F(Ogre, OtherContactsAreLoggedAndChangeNothing) {
    eng::GameObject* bomb = eng::SceneManager::instantiate("OgreBomb", ogre()->transform().position());
    // At speed 0 the bomb stays on the ogre instead of flying off, which ensures the contact.
    bomb->getComponent<game::IronManProjectileBehaviourScript>()->speed = 0.f;
    h->step(5);
    // The logged line proves that the contact took place, so the unchanged counter and health mean
    // it was ignored, not missed.
    EXPECT_TRUE(h->logContains("Col Projectile"));
    EXPECT_EQ(boss().boosHitCount, 5);
    EXPECT_EQ(boss().health, 1.f);
}

TEST_F(Ogre, ItPacesToMinXFirstThenBetweenTheEndsPausingAStepAtEach) {
    game::BossMovment& b = boss();
    // The distance paced in one physics step: speed times the fixed time between steps.
    const float step = b.speed * eng::Time::fixedDeltaTime();
    EXPECT_EQ(b.targetPosition.x, b.minX) << "it does not start on minX";
    std::vector<float> xs;
    for (int f = 0; f < 60 * 12; ++f) {
        h->step();
        if (!ogre()) break;
        xs.push_back(ogre()->transform().position().x);
    }
    int restsAtMin = 0, restsAtMax = 0;
    float biggest = 0.f;
    for (size_t i = 1; i < xs.size(); ++i) {
        // The largest change between two frames would expose a jump, for instance a snap from one
        // end to the other.
        biggest = std::max(biggest, std::fabs(xs[i] - xs[i - 1]));
        EXPECT_GE(xs[i], b.minX);
        EXPECT_LE(xs[i], b.maxX);
    }
    EXPECT_LE(biggest, 2.f * step + 1e-4f) << "at most one step of speed a physics step (two steps a frame)";
    for (float x : xs) {
        // Exact equality is meant: the ogre has to land on its end point, not merely come near it,
        // for a frame to count as a rest there.
        restsAtMin += x == b.minX;
        restsAtMax += x == b.maxX;
    }
    EXPECT_GT(restsAtMin, 0);
    EXPECT_GT(restsAtMax, 0) << "it turned at minX and reached maxX";
}

TEST_F(Ogre, APausedGameStopsPacingAndShooting) {
    h->step(10);
    game::LevelState::current().gameIsPaused = true; // a pop-up pauses without stopping time
    const float x = ogre()->transform().position().x;
    const float timer = shooter().timer;
    h->runSeconds(3.f);
    EXPECT_EQ(ogre()->transform().position().x, x);
    EXPECT_EQ(shooter().timer, timer);
    EXPECT_EQ(roots("OgreBomb"), 0);
    game::LevelState::current().gameIsPaused = false;
    h->runSeconds(1.5f);
    EXPECT_NE(ogre()->transform().position().x, x);
    EXPECT_GT(roots("OgreBomb") + roots("BombBurst"), 0);
}

TEST_F(Ogre, TheFirstBombFallsAfterOneSecondThenEveryHalfToTwoPointTwoSeconds) {
    std::vector<double> launches;
    float last = shooter().timer;
    for (int f = 0; f < 60 * 20; ++f) {
        h->step();
        // The timer falls between throws and is set again by each one, so a rise marks a launch.
        if (shooter().timer > last) launches.push_back(eng::Time::time());
        last = shooter().timer;
    }
    // Even if every gap were the longest, 2.2 s, the 19 s after the first throw would hold eight
    // more, so eight in total is reached on any draw.
    ASSERT_GE(launches.size(), 8u);
    const double start = launches[0];
    EXPECT_NEAR(start, 1.0 + 1.0 / 60, 0.05) << "one second after the level starts";
    for (size_t i = 1; i < launches.size(); ++i) {
        // Throws happen on whole physics steps of 0.02 s, so measured gaps may miss the drawn ones
        // slightly: the slack is one step below and two above, plus a thousandth.
        EXPECT_GE(launches[i] - launches[i - 1], 0.5 - 0.021);
        EXPECT_LE(launches[i] - launches[i - 1], 2.2 + 0.041);
    }
    EXPECT_TRUE(h->logContains("isGameOver False"));
}

TEST_F(Ogre, AHiddenOgreKeepsCountingDownAndThrowsTheStepItShowsAgain) {
    h->step();
    shooter().sprit->setEnabled(false);
    auto* trail = h->find("BossShootSpot")->getComponent<eng::TrailRenderer>();
    h->runSeconds(4.f);
    // The countdown begins at about 1 s, so four hidden seconds bring it to around -3. It is
    // neither held at zero nor set again while the sprite is off.
    EXPECT_LT(shooter().timer, -2.5f) << "still counting below zero";
    EXPECT_FALSE(trail->emitting) << "no trail while hidden";
    const int before = roots("OgreBomb");
    shooter().sprit->setEnabled(true);
    // Already far below zero, the timer needs no further wait. It turns positive only when a throw
    // sets it again, and three frames are allowed for that.
    h->runUntil([&] { return shooter().timer > 0.f; }, 3);
    EXPECT_GT(shooter().timer, 0.f) << "thrown on the first step it shows";
    EXPECT_EQ(roots("OgreBomb"), before + 1);
}

TEST_F(Ogre, TheColourStartsClearBlackAndGlidesToANewColourEverySecond) {
    auto* body = ogre()->getComponent<eng::SpriteRenderer>();
    auto* drift = ogre()->getComponent<game::BossColorChange>();
    EXPECT_EQ(body->color, (eng::Color{0.f, 0.f, 0.f, 0.f})) << "the first frame jumps to clear black";
    const eng::Color first = drift->targetColor;
    EXPECT_EQ(first.a, 1.f);
    h->runSeconds(0.5f);
    // Alpha glides from 0 to the target's 1 over a second, so half a second gives 0.5. Red starts
    // at 0 too and is then half of its target.
    EXPECT_NEAR(body->color.a, 0.5f, 0.05f) << "half way after half a second";
    EXPECT_NEAR(body->color.r, first.r * 0.5f, 0.05f);
    // Together with the first half second this passes the one-second mark by a hair: a new target
    // is already drawn, but the body has hardly left the first one, which the tolerance of 0.03
    // allows for.
    h->runSeconds(0.52f);
    EXPECT_NE(drift->targetColor, first) << "a new colour each second";
    EXPECT_NEAR(body->color.r, first.r, 0.03f);
    eng::Time::setTimeScale(0.f);
    const eng::Color frozen = body->color;
    h->step(30);
    EXPECT_EQ(body->color, frozen) << "game time stands still";
}
