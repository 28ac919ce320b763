// The zombie goo and the electric goo on a quiet level: the zombie's walk, mark, taps and
// confusion, and the electric goo's shocks, its growing contact area and its sound.
#include "EnemyFixture.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Vibration.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/runtime/Services.hpp"
#include "game/enemies/ZombieGooBehavourScript.hpp"
#include "game/enemies/electricGooScript.hpp"
#include "game/level/Data.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/StepMotion.hpp"

#include <gtest/gtest.h>

#include <set>

using game::ZombieGooBehavourScript;
using game::electricGooScript;

namespace {
// Places one enemy on a quiet level and watches it through its public fields, its colliders and
// the recorded vibrations. The zombie tests fill its list of goos, let it pick and follow a
// target, and then tap it, remove the target or let it arrive. The electric tests wait for isAngry
// to change and measure the collider, the sound and the sprites around that moment. Time advances
// by simulated frames, so durations are checked with tolerances of a few frames.
const eng::Vec3 kZombieAt{0.f, 3.f, 0.f};
} // namespace

class ZombieGoo : public EnemyFixture {
protected:
    // The named goos become the zombie's candidates; an empty list leaves it with nothing to
    // chase.
    ZombieGooBehavourScript& zombie(std::vector<std::string> targets) {
        auto& z = spawn<ZombieGooBehavourScript>("ZombieGoo", kZombieAt);
        for (const auto& name : targets) z.goos.emplace_back(&goo(name));
        return z;
    }
    // The record grows over the whole game, so tests take the count before a tap and compare the
    // difference.
    size_t vibrations() { return h->engine().services().vibration->vibrations().size(); }
};

TEST_F(ZombieGoo, ItWalksToItsTargetShowingAMarkOnIt) {
    auto& z = zombie({"GooRight"});
    h->step();
    h->runSeconds(1.f);
    EXPECT_EQ(z.target.get(), &goo("GooRight"));
    EXPECT_TRUE(z.isHaveTarget);
    ASSERT_TRUE(z.tempMark);
    EXPECT_EQ(at(*z.tempMark), at(goo("GooRight")));
    const float walked = (at(z) - kZombieAt).length();
    // One second of walking should cover a distance equal to the speed; the tolerance allows for
    // the extra frame and the start.
    EXPECT_NEAR(walked, z.speed * 1.f, 0.05f);
    EXPECT_GT(at(z).x, 0.f) << "towards the right goo";
}

TEST_F(ZombieGoo, WithNoTargetLeftItStandsStill) {
    auto& empty = zombie({});
    h->runSeconds(1.f);
    EXPECT_EQ(at(empty), kZombieAt);
    EXPECT_FALSE(empty.isHaveTarget);
    EXPECT_FALSE(empty.tempMark);
}

TEST_F(ZombieGoo, ATargetTakenAwayIsGivenUpForAnother) {
    auto& z = zombie({"GooLeft", "GooRight"});
    h->runSeconds(0.5f);
    eng::GameObject* first = z.target.get();
    // The test does not assume which goo is picked first, but works out the other one from the
    // choice made.
    eng::GameObject* other = first == &goo("GooLeft") ? &goo("GooRight") : &goo("GooLeft");
    eng::SceneManager::destroy(first);
    h->step(2);
    EXPECT_EQ(z.target.get(), other);
}

// Taps on and off the zombie goo, with time running or stopped, vibration on or off.
struct TapCase {
    // This becomes the last part of the test's name, so it must be unique and consist of letters,
    // digits or underscores.
    const char* name;
    eng::Vec2 offset; // from the zombie's centre
    float timeScale;
    bool vibrationOn;
    bool confuses;
    size_t buzzes;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }
const TapCase kTaps[] = {
    {"OnItConfusesAndBuzzes", {0.2f, 0.1f}, 1.f, true, true, 1},
    {"BesideItDoesNothing", {1.2f, 0.f}, 1.f, true, false, 0},
    {"WhileTimeStandsStillDoesNothing", {0.f, 0.f}, 0.f, true, false, 0},
    {"WithVibrationOffConfusesSilently", {0.f, 0.f}, 1.f, false, true, 0},
};

class ZombieTaps : public ZombieGoo, public ::testing::WithParamInterface<TapCase> {
protected:
    // This replaces the fixture's own set-up, so that the vibration setting is in the store before
    // the game starts.
    void SetUp() override { startQuiet({{game::Data::Key::isVibrationOn, GetParam().vibrationOn ? 1 : 0}}); }
};

TEST_P(ZombieTaps, OnlyATapOnItsBodyWhileTimeRunsConfusesIt) {
    const TapCase& c = GetParam();
    auto& z = zombie({"GooRight"});
    h->runSeconds(0.5f);
    const size_t before = vibrations();
    // Time is changed only around the tap. It runs before, so the zombie has a target, and again
    // afterwards, for the checks.
    eng::Time::setTimeScale(c.timeScale);
    // The zombie has been walking for half a second, so the tap is aimed at where it is now, not
    // where it was placed.
    h->tap(at(z).xy() + c.offset);
    eng::Time::setTimeScale(1.f);
    EXPECT_EQ(z.isConfused, c.confuses);
    EXPECT_EQ(vibrations() - before, c.buzzes);
    // With no buzz expected the record may be empty, and back() on an empty vector is undefined.
    if (c.buzzes) {
        EXPECT_EQ(h->engine().services().vibration->vibrations().back(), 50);
    }
    if (!c.confuses) return;
    EXPECT_FALSE(z.target);
    EXPECT_FALSE(z.tempMark) << "the mark is gone while it is confused";
    EXPECT_EQ(z.face->getComponent<eng::SpriteRenderer>()->sprite.name, "face_confused");
    EXPECT_NE(h->find("ZombieDaze"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Taps, ZombieTaps, ::testing::ValuesIn(kTaps), [](const auto& test) { return std::string(test.param.name); });

TEST_F(ZombieGoo, ASecondTapDoesNotProlongTheConfusionButStillBuzzes) {
    auto& z = zombie({"GooRight"});
    // A fixed length makes the remaining time below predictable.
    z.confusedPhaseTime = 2.f;
    h->runSeconds(0.5f);
    const size_t before = vibrations();
    h->tap(at(z).xy());
    const eng::Vec3 stopped = at(z);
    h->runSeconds(1.f);
    h->tap(at(z).xy());
    EXPECT_EQ(vibrations() - before, 2u);
    // 64 frames since the first tap: its own two, a second, and the second tap's two.
    EXPECT_NEAR(z.timeCounter, 2.f - 64.f / 60.f, 1e-3f) << "the confusion runs on from the first tap";
    EXPECT_EQ(at(z), stopped) << "a confused zombie goo stands still";

    // About 0.93 s is left at this point, well within the limit. Had the second tap restarted the
    // two seconds, the confusion would outlast it.
    runUntil([&] { return !z.isConfused; }, 1.5f);
    h->step();
    EXPECT_EQ(z.target.get(), &goo("GooRight")) << "a new target, here the only one";
    EXPECT_EQ(z.face->getComponent<eng::SpriteRenderer>()->sprite.name, "zombie_face");
    // The mark gets one more frame than the target, since it is checked only after this step.
    h->step();
    EXPECT_TRUE(z.tempMark) << "the mark is back";
}

TEST_F(ZombieGoo, ReachingItsTargetKillsBothAndTakesTheMarkAway) {
    auto& z = zombie({"GooRight"});
    // The higher speed brings the zombie to its target within the three seconds allowed below.
    z.speed = 6.f;
    runUntil([&] { return gameOverShown(); }, 3.f);
    EXPECT_FALSE(z.tempMark);
    EXPECT_FALSE(z.getComponent<eng::CapsuleCollider2D>()->enabled());
    EXPECT_FALSE(z.getComponent<eng::SpriteRenderer>()->enabled());
}

class ElectricGoo : public EnemyFixture {
protected:
    electricGooScript& electric(eng::Vec3 where) { return spawn<electricGooScript>("ElectricGoo", where); }
    static eng::Vec2 area(const electricGooScript& e) { return e.electricAreaCollider->size(); }
};

TEST_F(ElectricGoo, TheFirstShockComesAfterFiveSecondsAndReachesOutFromTheNextStep) {
    auto& e = electric({0, 3, 0});
    h->step();
    const eng::Vec2 calm = area(e);
    const double started = eng::Time::time();
    runUntil([&] { return e.isAngry; }, 6.f);
    // The tolerance is a little over two frames at 60 frames a second.
    EXPECT_NEAR(eng::Time::time() - started, 5.0, 0.04);
    EXPECT_EQ(area(e), calm) << "the step that begins the shock still has the calm area";
    // The pause before the next shock is one of three whole values, so the test accepts any of
    // them instead of a fixed one.
    EXPECT_TRUE(std::set<float>({4.f, 5.f, 6.f}).contains(e.timeBtweenShocks));
    EXPECT_TRUE(e.electric->isPlaying());
    EXPECT_EQ(e.face->getComponent<eng::SpriteRenderer>()->sprite.name, "face_angry");
    EXPECT_EQ(e.getComponent<eng::SpriteRenderer>()->sprite.name, "goo_volt_angry");
    ASSERT_TRUE(e.effect);

    // The limit of 0.05 s is three frames, enough for the larger area to appear after the step
    // that began the shock.
    runUntil([&] { return area(e) != calm; }, 0.05f);
    EXPECT_FLOAT_EQ(area(e).x, calm.x * 2.5f);
    EXPECT_FLOAT_EQ(area(e).y, calm.y * 2.5f);

    const double shocked = eng::Time::time();
    runUntil([&] { return !e.isAngry; }, 2.f);
    EXPECT_NEAR(eng::Time::time() - shocked, 1.5, 0.04);
    EXPECT_FALSE(e.electric->isPlaying());
    EXPECT_EQ(e.getComponent<eng::SpriteRenderer>()->sprite.name, "goo_volt");
    runUntil([&] { return area(e) == calm; }, 0.05f);
}

TEST_F(ElectricGoo, APauseDuringAShockSilencesItForTheRestOfTheShock) {
    auto& e = electric({0, 3, 0});
    runUntil([&] { return e.isAngry; }, 6.f);
    h->runSeconds(0.3f);
    ASSERT_TRUE(e.electric->isPlaying());
    game::LevelState::current().gameIsPaused = true;
    const float left = e.ShockPhaseTime;
    h->runSeconds(1.f);
    EXPECT_FALSE(e.electric->isPlaying());
    EXPECT_EQ(e.ShockPhaseTime, left) << "the shock waits out the pause";
    game::LevelState::current().gameIsPaused = false;
    h->runSeconds(0.3f);
    EXPECT_TRUE(e.isAngry);
    EXPECT_FALSE(e.electric->isPlaying()) << "the sound does not come back";
}

TEST_F(ElectricGoo, ANeighbourInsideItsShockIsKilledAndOneOutsideIsNot) {
    const eng::Vec3 right = at(goo("GooRight"));
    // Two units apart is outside the calm area but inside the one that grows to 2.5 times its
    // size.
    electric(right + eng::Vec3{-2.f, 0.f, 0.f});
    // The first shock comes at five seconds: 4.8 s is just before it, and the 0.4 s below lead to
    // 5.2 s, while it is still going on.
    h->runSeconds(4.8f);
    EXPECT_FALSE(gameOverShown()) << "apart while calm";
    h->runSeconds(0.4f);
    EXPECT_TRUE(gameOverShown()) << "touched by the shock";
}
