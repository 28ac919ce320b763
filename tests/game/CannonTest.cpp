// The cannon and the small projectile behaviours of cannon levels.
#include "LevelFixture.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/controls/CannonMovment.hpp"
#include "game/controls/PowerMeterUpdateFill.hpp"
#include "game/controls/Projectile.hpp"
#include "game/controls/ReloaderScript.hpp"
#include "game/controls/ProjectileMovment.hpp"
#include "game/controls/Shooting.hpp"
#include "game/controls/ShootingSpotRorationScript.hpp"
#include "game/controls/projectilebodychangeScript.hpp"
#include "game/controls/followCamera.hpp"
#include "game/controls/followShotSpot.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using game::CannonMovment;
using game::PowerMeterUpdateFill;
using game::ReloaderScript;
using game::ShootingSpotRorationScript;

namespace {
class CannonParts : public LevelFixture {
protected:
    void SetUp() override { start("Level1"); }
    // Angles compared on the circle, in [0, 360).
    static float onCircle(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f); }
};
} // namespace

TEST_F(CannonParts, ATurningHeadCoversItsShareOfTheShortestTurnEachFrame) {
    // The head covers speed times frame time of the angle that is left. Speed 5 gives 5/60, a
    // twelfth of 90, or 7.5 degrees. From 170 to -170 the short way is 20 degrees, a tenth of it
    // 2, hence 172. An offset of -90 moves the aim from 0 to -90, a tenth of which is -9. Speed
    // 600 would give ten times the turn and is held to one, so the head lands on 180.
    const struct {
        const char* name;
        float start;
        eng::Vec2 target; // from the head at the origin
        float offset;
        float speed;
        float expected; // after one frame of 1/60 s
    } cases[] = {
        {"a quarter turn, a twelfth of it", 0.f, {0.f, 1.f}, 0.f, 5.f, 90.f * 5.f / 60.f},
        {"the short way across 180", 170.f, {std::cos(-170.f * 3.14159265f / 180.f), std::sin(-170.f * 3.14159265f / 180.f)}, 0.f, 6.f, 172.f},
        {"clockwise when that is shorter", 10.f, {1.f, 0.f}, 0.f, 6.f, 9.f},
        {"the offset adds to the aim", 0.f, {1.f, 0.f}, -90.f, 6.f, -9.f},
        {"a fraction above one lands on the aim", 30.f, {-1.f, 0.f}, 0.f, 600.f, 180.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::GameObject& head = h->scene().createObject("Head");
        eng::GameObject& target = h->scene().createObject("Target");
        target.transform().setPosition({c.target.x * 3.f, c.target.y * 3.f, 0.f});
        head.transform().setRotationZ(c.start);
        auto& turn = head.addComponent<ShootingSpotRorationScript>();
        turn.offset = c.offset;
        turn.speed = c.speed;
        turn.setTarget(&target);
        h->step();
        // An expected -9 matches a rotation read as either -9 or 351: the first remainder gives
        // -9, adding 360 gives 351, and the second remainder leaves it.
        EXPECT_NEAR(onCircle(head.transform().rotationZ()), onCircle(c.expected), 1e-3);
        eng::SceneManager::destroy(&head);
        eng::SceneManager::destroy(&target);
        // Lets both objects go before the next row makes its own.
        h->step();
    }
}

TEST_F(CannonParts, ATurningHeadWithoutATargetStaysStill) {
    eng::GameObject& head = h->scene().createObject("Head");
    head.transform().setRotationZ(40.f);
    auto& turn = head.addComponent<ShootingSpotRorationScript>();
    h->step(10);
    EXPECT_FLOAT_EQ(head.transform().rotationZ(), 40.f);
    eng::GameObject& target = h->scene().createObject("Target");
    target.transform().setPosition({0.f, -2.f, 0.f});
    turn.setTarget(&target);
    h->step();
    // Speed and offset keep their defaults, so only the sense of the turn is checked, not its
    // size.
    EXPECT_LT(head.transform().rotationZ(), 40.f) << "it turns once it has one";
    eng::SceneManager::destroy(&target);
    h->step();
    // Read after the frame in which the target goes, so a last turn in that frame is not taken for
    // later movement.
    const float stopped = head.transform().rotationZ();
    h->step(10);
    EXPECT_FLOAT_EQ(head.transform().rotationZ(), stopped) << "a target that is gone leaves it where it is";
}

namespace {
// A cannon, its loader and its meter set up on the warm-up level, away from its goo.
class CannonRig : public LevelFixture {
protected:
    void SetUp() override {
        start("Level1");
        cannonObject = eng::SceneManager::instantiate("Cannon", {0.f, -3.f, 0.f});
        loader = eng::SceneManager::instantiate("Loader", {2.5f, -3.f, 0.f});
        meterCanvas = eng::SceneManager::instantiate("PowerMeter");
        cannon = cannonObject->findChild("Barrel")->getComponent<CannonMovment>();
        fill = meterCanvas->findChild("Meter/Fill")->getComponent<eng::Image>();
        meter = meterCanvas->findChild("Meter")->getComponent<PowerMeterUpdateFill>();
        // Set before the first step: a meter that starts with repeat on begins to sweep and would
        // overwrite a chosen fill.
        meter->repeat = false; // the tests set the fill themselves
        auto* reloader = loader->getComponent<ReloaderScript>();
        // The loader needs both links before a piece arrives: the shot goes to this cannon and its
        // strength comes from this fill.
        reloader->Cannon = cannon;
        reloader->fillImage = fill;
        h->step();
    }
    std::vector<eng::GameObject*> all(const std::string& name) {
        std::vector<eng::GameObject*> found;
        // A destroyed object can still stand among the roots for a while, so it is left out.
        for (auto* root : h->scene().roots())
            if (root->name() == name && !root->destroyed()) found.push_back(root);
        return found;
    }
    // The pointer is good only until the ball is destroyed, so a test that runs on has to ask
    // again.
    eng::GameObject* shot() { return all("CannonBall").empty() ? nullptr : all("CannonBall")[0]; }
    // A piece of ammunition dropped straight into the loader.
    eng::GameObject& feed() { return *eng::SceneManager::instantiate("Ammo", loader->transform().position()); }
    eng::AudioSource& shotSound() { return *cannon->audioSource; }

    eng::GameObject* cannonObject = nullptr;
    eng::GameObject* loader = nullptr;
    eng::GameObject* meterCanvas = nullptr;
    CannonMovment* cannon = nullptr;
    eng::Image* fill = nullptr;
    PowerMeterUpdateFill* meter = nullptr;
};

constexpr float kGravity = 9.81f;
} // namespace

TEST_F(CannonRig, TheBarrelPointsItsUpDirectionAtTheTargetEveryFrame) {
    eng::GameObject& target = h->scene().createObject("Target");
    cannon->target = &target;
    const eng::Vec2 spots[] = {{0.f, 5.f}, {-4.f, -2.5f}, {3.f, -1.f}, {0.f, -8.f}};
    for (eng::Vec2 spot : spots) {
        target.transform().setPosition({spot.x, spot.y, 0.f});
        h->step();
        const eng::Vec2 aim = (target.transform().position() - cannon->transform().position()).xy().normalized();
        const eng::Vec2 up = cannon->transform().up().xy();
        EXPECT_NEAR(up.x, aim.x, 1e-4);
        EXPECT_NEAR(up.y, aim.y, 1e-4);
    }
    cannon->target = nullptr;
    const float kept = cannon->transform().rotationZ();
    h->step(5);
    EXPECT_FLOAT_EQ(cannon->transform().rotationZ(), kept) << "no target: the last rotation stays";
}

TEST_F(CannonRig, ALoadedPieceFiresWithTheMetersShareOfTheFirePowerAsAForceForOneStep) {
    // Tilted so that the push has a sideways part: up at -30 degrees is (0.5, 0.87), and a wrong
    // direction would show in x.
    cannon->transform().setRotationZ(-30.f);
    const struct {
        float fill;
        float force;
    } cases[] = {{0.f, 0.f}, {0.5f, 250.f}, {1.f, 500.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        fill->fillAmount = c.fill;
        // A handle: the piece may be gone (freed) by the time the shot is seen.
        const eng::Handle<eng::GameObject> ammo = &feed();
        ASSERT_TRUE(h->runUntil([&] { return shot() != nullptr; }, 10));
        // The handle is tested first, so a freed piece is not read.
        EXPECT_TRUE(!ammo || ammo->destroyed() || all("Ammo").empty()) << "the piece is used up";
        eng::GameObject* ball = shot();
        const eng::Vec3 muzzle = cannon->shootingPosition->transform().position();
        EXPECT_NEAR(ball->transform().position().x, muzzle.x, 1e-4) << "created at the muzzle";
        EXPECT_NEAR(ball->transform().position().y, muzzle.y, 1e-4);
        EXPECT_TRUE(shotSound().isPlaying());
        // After the first physics step: the one-step force plus a step of gravity.
        const float step = eng::Time::fixedDeltaTime();
        // The ball has no speed until a physics step has taken it. The wait ends even for an empty
        // meter, as gravity alone moves the ball in that step.
        auto* body = ball->getComponent<eng::Rigidbody2D>();
        while (body->velocity() == eng::Vec2{}) h->step();
        const eng::Vec2 up = cannon->shootingPosition->transform().up().xy();
        // A force acting for one step adds force * step / mass. With an empty meter the first part
        // is zero and only the fall is left; at half, 250 goes along the barrel's up direction.
        const eng::Vec2 expected = up * (c.force * step / body->mass()) + eng::Vec2{0.f, -kGravity * step};
        EXPECT_NEAR(body->velocity().x, expected.x, 1e-3);
        EXPECT_NEAR(body->velocity().y, expected.y, 1e-3);
        // Had the force stayed on, this frame would add its share again; only one more step of
        // gravity is expected.
        h->step();
        const eng::Vec2 later = expected + eng::Vec2{0.f, -kGravity * step};
        EXPECT_NEAR(body->velocity().x, later.x, 0.02f) << "no push after that step";
        EXPECT_NEAR(body->velocity().y, later.y, 0.05f);
        // shot() gives the first ball it finds, so this one must be gone before the next row
        // fires.
        eng::SceneManager::destroy(ball);
        h->step();
    }
}

TEST_F(CannonRig, AShotThatHitsNothingFallsBackAndIsRemovedBelowTheLevel) {
    fill->fillAmount = 0.f;
    feed();
    ASSERT_TRUE(h->runUntil([&] { return shot() != nullptr; }, 10));
    eng::GameObject* ball = shot();
    float lowest = ball->transform().position().y;
    ASSERT_TRUE(h->runUntil(
        [&] {
            // The ball may be removed within a step, so it is looked up before its height is read,
            // and lowest keeps the last height seen.
            if (!shot()) return true;
            lowest = shot()->transform().position().y;
            return false;
        },
        60 * 5));
    EXPECT_LT(lowest, -8.5f) << "it dropped all the way";
    // The last height seen may lie up to one frame's fall beyond the limit. After about 6 units of
    // fall the speed is near 11 a second, or 0.18 a frame, within the 0.3 allowed.
    EXPECT_GE(lowest, -8.92f - 0.3f) << "and went as soon as it was below -8.92";
}

TEST_F(CannonRig, TheSmokeRisesAtTheCannonTurnedAboutX) {
    fill->fillAmount = 1.f;
    feed();
    ASSERT_TRUE(h->runUntil([&] { return !all("CannonSmoke").empty(); }, 10));
    eng::GameObject* smoke = all("CannonSmoke")[0];
    EXPECT_EQ(smoke->transform().position(), cannon->transform().position());
    EXPECT_NEAR(smoke->transform().eulerAngles().x, 45.f, 1e-4);
}

TEST_F(CannonRig, OnlyAmmunitionIsTaken) {
    fill->fillAmount = 1.f;
    // Made three units above the loader, so it cannot be taken before its tag is changed.
    eng::GameObject& other = *eng::SceneManager::instantiate("Ammo", {2.5f, 0.f, 0.f});
    other.setTag("Untagged");
    other.transform().setPosition(loader->transform().position());
    h->step(10);
    EXPECT_EQ(shot(), nullptr);
    EXPECT_FALSE(other.destroyed());
    EXPECT_EQ(all("Ammo").size(), 1u);
}

TEST_F(CannonRig, AfterTheLevelIsOverAPieceVanishesInTheLoaderWithNoShotSmokeOrSound) {
    fill->fillAmount = 1.f;
    cannon->setGameOver();
    feed();
    h->step(10);
    EXPECT_TRUE(all("Ammo").empty()) << "the piece is still taken";
    EXPECT_EQ(shot(), nullptr);
    EXPECT_TRUE(all("CannonSmoke").empty());
    EXPECT_FALSE(shotSound().isPlaying());
}

TEST_F(CannonRig, TwoPiecesInOneMomentFireTwoShots) {
    fill->fillAmount = 1.f;
    feed();
    feed();
    // Both pieces lie in the loader at once; each must give its own shot, with no wait between
    // shots that would cost one of them.
    h->step(3);
    EXPECT_EQ(all("CannonBall").size(), 2u);
}

namespace {
// The fill after each frame of a meter started fresh, with repeat on for the first
// `repeatFrames` frames only.
std::vector<float> meterRun(Harness& h, PowerMeterUpdateFill& meter, eng::Image& fill, int frames, int repeatFrames) {
    std::vector<float> seen;
    for (int f = 0; f < frames; ++f) {
        // Checked before the step, so 0 turns repeat off before the first frame, and a value equal
        // to frames leaves it on throughout. seen[f] is the fill after f + 1 frames.
        if (f == repeatFrames) meter.repeat = false;
        h.step();
        seen.push_back(fill.fillAmount);
    }
    return seen;
}
} // namespace

TEST_F(CannonRig, TheMeterSweepsAtSpeedOverTimeStartingInTheFrameItBeginsAndLandingOnTheEnd) {
    eng::GameObject* fresh = eng::SceneManager::instantiate("PowerMeter");
    auto* freshMeter = fresh->findChild("Meter")->getComponent<PowerMeterUpdateFill>();
    auto* freshFill = fresh->findChild("Meter/Fill")->getComponent<eng::Image>();
    freshMeter->speed = 3.f;
    freshMeter->waitTime = 5.f; // 0.6 a second: 100 frames a sweep at 60 a second
    const float perFrame = 0.6f / 60.f;
    const auto seen = meterRun(*h, *freshMeter, *freshFill, 400, 150);
    EXPECT_NEAR(seen[0], perFrame, 1e-5) << "the first step is in the frame the meter starts";
    EXPECT_NEAR(seen[49], 50 * perFrame, 1e-4);
    // The hundredth frame, index 99, is where the fill should reach 1; a frame either way allows
    // for rounding in the summed steps. The equality is exact because a sweep ends on 1 itself.
    int firstFull = -1;
    for (int f = 0; f < 400 && firstFull < 0; ++f)
        if (seen[f] == 1.f) firstFull = f;
    ASSERT_GE(firstFull, 98);
    EXPECT_LE(firstFull, 100) << "a sweep takes speed over time";
    EXPECT_LT(seen[firstFull + 1], 1.f) << "the falling sweep starts the next frame";
    EXPECT_NEAR(seen[firstFull + 1], 1.f - perFrame, 1e-4);
    // Repeat went off during the second sweep: that sweep ends, no rising sweep follows.
    int firstEmpty = -1;
    // The falling sweep spans roughly frames 100 to 199, so the switch at 150 comes halfway
    // through it and the empty meter is due near 199.
    for (int f = firstFull; f < 400 && firstEmpty < 0; ++f)
        if (seen[f] == 0.f) firstEmpty = f;
    ASSERT_GT(firstEmpty, 150);
    for (int f = firstEmpty; f < 400; ++f) ASSERT_EQ(seen[f], 0.f) << "frame " << f;
}

TEST_F(CannonRig, WithRepeatOffTheMeterKeepsItsInitialFill) {
    eng::GameObject* fresh = eng::SceneManager::instantiate("PowerMeter");
    auto* freshMeter = fresh->findChild("Meter")->getComponent<PowerMeterUpdateFill>();
    auto* freshFill = fresh->findChild("Meter/Fill")->getComponent<eng::Image>();
    freshMeter->repeat = false;
    freshFill->fillAmount = 0.37f;
    const auto seen = meterRun(*h, *freshMeter, *freshFill, 600, 0);
    for (float f : seen) ASSERT_EQ(f, 0.37f);
}

TEST_F(CannonRig, RepeatSwitchedOnAgainDuringAFallingSweepCarriesOnRising) {
    eng::GameObject* fresh = eng::SceneManager::instantiate("PowerMeter");
    auto* freshMeter = fresh->findChild("Meter")->getComponent<PowerMeterUpdateFill>();
    auto* freshFill = fresh->findChild("Meter/Fill")->getComponent<eng::Image>();
    freshMeter->speed = 3.f; // 100 frames a sweep
    // After 120 frames the fill is about 0.8 on the way down, and 20 more bring it to about 0.6
    // with repeat off. It is on again for the last 60 frames of the fall, so a rising sweep
    // follows and nears full around frame 160 of the run below. Had repeat been missed, the fill
    // would stay at 0 from the bottom on.
    h->step(120);            // falling now
    freshMeter->repeat = false;
    h->step(20);
    freshMeter->repeat = true; // back on before the falling sweep ends
    const auto seen = meterRun(*h, *freshMeter, *freshFill, 200, 200);
    EXPECT_GT(*std::max_element(seen.begin() + 100, seen.end()), 0.9f) << "the test before the rising sweep saw it on";
}

TEST_F(CannonParts, ALaunchIsOneStrongPushAlongTheAngle) {
    const float angles[] = {0.f, 90.f, 135.f, -60.f};
    for (float angle : angles) {
        SCOPED_TRACE(angle);
        eng::GameObject& piece = h->scene().createObject("Piece");
        auto& body = piece.addComponent<eng::Rigidbody2D>();
        // No gravity, so the velocity comes from the push alone.
        body.setGravityScale(0.f);
        body.setMass(20000.f); // heavy enough to stay under the physics speed limit
        auto& launcher = piece.addComponent<game::Projectile>();
        h->step();
        launcher.shoot(angle);
        h->runUntil([&] { return body.velocity() != eng::Vec2{}; }, 5);
        const float radians = angle * 3.14159265f / 180.f;
        const eng::Vec2 dir = body.velocity().normalized();
        EXPECT_NEAR(dir.x, std::cos(radians), 1e-4);
        EXPECT_NEAR(dir.y, std::sin(radians), 1e-4);
        // Works back from speed to force: velocity * mass / step. The range 900000 to 1500000 on a
        // mass of 20000 is an acceleration of 45 to 75, and the 0.999 allows for rounding at the
        // lower end.
        const float force = body.velocity().length() * body.mass() / eng::Time::fixedDeltaTime();
        EXPECT_GE(force, 900000.f * 0.999f);
        EXPECT_LT(force, 1500000.f);
        const eng::Vec2 after = body.velocity();
        h->step(3);
        EXPECT_NEAR((body.velocity() - after).length(), 0.f, 1e-3) << "one step only";
        eng::SceneManager::destroy(&piece);
        h->step();
    }
}

TEST_F(CannonParts, AFollowerStaysOnItsLeaderAndWherePutOnceTheLeaderIsGone) {
    eng::GameObject& leader = h->scene().createObject("Leader");
    eng::GameObject& follower = h->scene().createObject("Follower");
    follower.addComponent<game::followShotSpot>().toFollow = &leader;
    leader.transform().setPosition({2.f, 3.f, 0.f});
    h->step();
    EXPECT_EQ(follower.transform().position(), (eng::Vec3{2.f, 3.f, 0.f}));
    leader.transform().setPosition({-1.f, 0.5f, 0.f});
    h->step();
    EXPECT_EQ(follower.transform().position(), (eng::Vec3{-1.f, 0.5f, 0.f}));
    eng::SceneManager::destroy(&leader);
    // The follower must cope with a leader that no longer exists, keeping its last place rather
    // than jumping elsewhere.
    h->step(3);
    EXPECT_EQ(follower.transform().position(), (eng::Vec3{-1.f, 0.5f, 0.f}));
}

TEST_F(CannonParts, ACameraFollowerSitsUnderTheFingerTenUnitsInFrontOfTheCamera) {
    eng::GameObject& follower = h->scene().createObject("Follower");
    follower.addComponent<game::followCamera>();
    const eng::Vec2 spots[] = {{3.f, -2.f}, {-6.f, 4.f}};
    for (eng::Vec2 spot : spots) {
        h->press(spot);
        h->step();
        EXPECT_NEAR(follower.transform().position().x, spot.x, 1e-3);
        EXPECT_NEAR(follower.transform().position().y, spot.y, 1e-3);
        EXPECT_NEAR(follower.transform().position().z, 0.f, 1e-4) << "the camera stands at z -10";
        h->release(spot);
        h->step();
    }
}

TEST_F(CannonParts, AnEmitterHiddenForALongTimeLaunchesOnTheFirstStepItShowsThenWaitsTwoToFourSeconds) {
    eng::GameObject* dropper = eng::SceneManager::instantiate("HazardDropper", {6.f, 3.f, 0.f});
    auto& emitter = *dropper->getComponent<game::Shooting>();
    auto* sprite = dropper->getComponent<eng::SpriteRenderer>();
    h->step();
    // Only the picture is switched off; the object and its emitter stay active, which is why the
    // timer runs on.
    sprite->setEnabled(false);
    h->runSeconds(10.f);
    // A wait is at most 4 seconds, so ten hidden ones leave it under 4 - 10 = -6.
    EXPECT_LT(emitter.timer, -6.f) << "hidden, it keeps counting down";
    auto falling = [&] { return h->scene().findObjectsOfType<game::ProjectileMovment>().size(); };
    const size_t before = falling();
    sprite->setEnabled(true);
    // Stops in the frame that refills the timer, before any of the new wait is used up, so the
    // whole number can be compared exactly. One launch is expected, however long the timer has
    // been overdue.
    h->runUntil([&] { return emitter.timer > 0.f; }, 2);
    EXPECT_EQ(falling(), before + 1) << "launched on the first step it shows";
    EXPECT_TRUE(emitter.timer == 2.f || emitter.timer == 3.f || emitter.timer == 4.f) << emitter.timer;
}

TEST_F(CannonParts, ARandomSkinComesFromTheFirstFiveSpritesOnly) {
    const std::vector<eng::SpriteName> six{{"rock"}, {"spike_ball"}, {"drop_red"}, {"goo_blue"}, {"goo_pink"}, {"goo_green"}};
    std::set<std::string> seen;
    // With even draws, a given sprite of the five is missed 200 times in a row with a chance of
    // 0.8^200, about 4e-20, so the full set can be asked for.
    for (int i = 0; i < 200; ++i) {
        eng::GameObject& piece = h->scene().createObject("Piece");
        // Kept inactive until the array and body are set: the skin is chosen on activation, as the
        // sprite is read with no step in between.
        piece.setActive(false);
        piece.addComponent<eng::SpriteRenderer>();
        auto& skin = piece.addComponent<game::projectilebodychangeScript>();
        skin.bodyArray = six;
        skin.body = &piece;
        piece.setActive(true);
        seen.insert(piece.getComponent<eng::SpriteRenderer>()->sprite.name);
        eng::SceneManager::destroy(&piece);
    }
    h->step();
    EXPECT_EQ(seen, (std::set<std::string>{"rock", "spike_ball", "drop_red", "goo_blue", "goo_pink"}))
        << "all five, never the sixth";
}
