// The jellies on a quiet level: the angry jelly's wandering, wind-up and sprint, the
// shooting jelly's choice of target, mark, glowing eyes, gun and shot, and the red
// jelly's face.
#include "EnemyFixture.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/controls/ShootingSpotRorationScript.hpp"
#include "game/enemies/AngryJellyScript.hpp"
#include "game/enemies/ShootingJellyScript.hpp"
#include "game/enemies/redJellyScript.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/StepMotion.hpp"

#include <gtest/gtest.h>

#include <set>

using game::AngryJellyScript;
using game::ShootingJellyScript;
using game::StepMotion;

namespace {
// Returns a copy of the name, which outlives the face; the face must carry a SpriteRenderer.
std::string faceOf(const eng::GameObject* face) { return face->getComponent<eng::SpriteRenderer>()->sprite.name; }
} // namespace

// Spawns an angry jelly with its wander box already set, before its Start runs on the next frame.
// Equal minimum and maximum values leave a single point to wander to, which makes its resting
// place predictable.
class AngryJelly : public EnemyFixture {
protected:
    AngryJellyScript& jelly(eng::Vec3 from, float minX, float maxX, float minY, float maxY) {
        AngryJellyScript& j = spawn<AngryJellyScript>("AngryJelly", from);
        j.minX = minX;
        j.maxX = maxX;
        j.minY = minY;
        j.maxY = maxY;
        return j;
    }
    // Both goo pieces must still be in the level, because goo() dereferences the lookup by name.
    bool onAGoo(eng::Vec3 p) {
        return StepMotion::samePlace(p, at(goo("GooLeft"))) || StepMotion::samePlace(p, at(goo("GooRight")));
    }
};

TEST_F(AngryJelly, AOnePointBoxIsReachedAndRestedOnUntilItTurnsAngry) {
    AngryJellyScript& j = jelly({0, 2, 0}, 1, 1, 3, 3);
    // Three seconds is enough to reach the point but ends before the wind-up, which begins about
    // 4.2 seconds after the spawn.
    h->runSeconds(3.f);
    EXPECT_EQ(at(j), eng::Vec3(1, 3, 0));
    EXPECT_FALSE(j.isAngry);
    EXPECT_EQ(faceOf(j.face.get()), "jelly_face_smirk");
}

TEST_F(AngryJelly, TheWindUpHaltsItWhereItStandsAndShiversItThenItSprintsAtAGoo) {
    AngryJellyScript& j = jelly({0, 3, 0}, -3, 3, 2, 3.5f);
    const double spawned = eng::Time::time();
    j.normalSpeed = 1.f;
    j.sprintingSpeed = 4.f;
    // The last 0.8 seconds of the countdown are the wind-up. With five seconds on the clock at
    // first, this comes after about 4.2, inside the limit of 5.
    runUntil([&] { return j.timeBtweenMovments <= 0.8f; }, 5.f);
    const eng::Vec3 halted = at(j);
    // Stays within the 0.8 second wind-up, leaving about half a second before the anger starts.
    h->runSeconds(0.3f);
    EXPECT_EQ(at(j), halted) << "no step during the wind-up";
    EXPECT_EQ(j.targetPosition, halted);
    EXPECT_TRUE(j.animator->isInState("windup"));
    EXPECT_FALSE(j.isAngry);

    runUntil([&] { return j.isAngry; }, 1.f);
    EXPECT_NEAR(eng::Time::time() - spawned, 5.0, 0.06) << "the first angry phase comes after five seconds";
    EXPECT_TRUE(onAGoo(j.targetPosition)) << "it sprints at a goo piece";
    EXPECT_EQ(faceOf(j.face.get()), "face_angry");
    // The next countdown is one of three whole numbers. The exact lookup works only because
    // runUntil stops on the very frame the jelly turns angry, before the new countdown has begun
    // to run down.
    const std::set<float> nextIn{4.f, 5.f, 6.f};
    EXPECT_TRUE(nextIn.contains(j.timeBtweenMovments));
    EXPECT_FLOAT_EQ(j.angryPhaseTime, 1.5f);
    EXPECT_NE(h->find("JellyRage"), nullptr) << "the rage puff above it";

    const eng::Vec3 from = at(j);
    // Six frames of 1/60 second make 0.1 second, or five steps of 0.02; at a speed of 4 the jelly
    // covers 0.4 units.
    h->step(6); // five physics steps
    EXPECT_NEAR((at(j) - from).length(), 5 * kStep * j.sprintingSpeed, 1e-3);

    runUntil([&] { return !j.isAngry; }, 2.f);
    EXPECT_EQ(faceOf(j.face.get()), "jelly_face_smirk");
}

TEST_F(AngryJelly, ItsTargetsAreTheGooOfTheStartAndOnesTakenAwayArePassedOver) {
    // The box is the single point where the jelly spawns, so wandering never moves it and any
    // later movement would have to be a sprint.
    AngryJellyScript& j = jelly({0, 3, 0}, 0, 0, 3, 3);
    // This frame runs Start, which collects the goo pieces. The Goo made afterwards is therefore
    // not in the list, and it stays in the level as a target the jelly must not pick up.
    h->step();
    eng::SceneManager::instantiate("Goo", {0, -3, 0});
    ASSERT_EQ(j.goos.size(), 2u) << "the list is taken once, at its start";
    eng::SceneManager::destroy(&goo("GooLeft"));
    eng::SceneManager::destroy(&goo("GooRight"));
    runUntil([&] { return j.isAngry; }, 6.f);
    const eng::Vec3 standing = at(j);
    // One second is shorter than the 1.5 second angry phase, so the jelly is still angry when it
    // is checked.
    h->runSeconds(1.f);
    EXPECT_TRUE(j.isAngry);
    EXPECT_EQ(at(j), standing) << "with every listed goo gone, it has no one to sprint at";
}

// Spawns a shooting jelly with its shot interval set before Start, and finds the moment of each
// shot by watching its clock.
class ShootingJelly : public EnemyFixture {
protected:
    ShootingJellyScript& jelly(eng::Vec3 at, float interval) {
        ShootingJellyScript& j = spawn<ShootingJellyScript>("ShootingJelly", at);
        j.timeBtweenTimeBetweenShots = interval;
        return j;
    }
    // Frames until the jelly marks its next target, which winds its shot clock back up.
    void untilItMarks(ShootingJellyScript& j, float within) {
        // The clock falls between shots, so a value above the previous frame's means it was wound
        // up again. Comparing neighbouring frames, for example 0.01 and then 0.5, makes this work
        // for any interval.
        float last = j.timeCounter;
        runUntil(
            [&] {
                const bool wound = j.timeCounter > last;
                last = j.timeCounter;
                return wound;
            },
            within);
    }
};

TEST_F(ShootingJelly, ItNeverAimsAtItsOwnBodyEvenWhenThatCountsAsAGoo) {
    ShootingJellyScript& j = jelly({0, 3, 0}, 0.5f);
    j.projectile = {}; // marks only: a shot would end the level
    j.gameObject().findChild("ShootingGoo")->setTag("Bubbles");
    h->step();
    ASSERT_EQ(j.goos.size(), 3u) << "its own body is among the goo pieces";
    for (int shot = 0; shot < 12; ++shot) {
        untilItMarks(j, 1.f);
        EXPECT_NE(j.targetLocation.get(), j.refToMySelf.get());
        ASSERT_TRUE(j.targetLocation);
    }
    // With the other goo gone it has nothing to shoot at, and places no mark.
    eng::SceneManager::destroy(&goo("GooLeft"));
    eng::SceneManager::destroy(&goo("GooRight"));
    h->step();
    // A mark glows for three seconds and its last sparks fade within 0.6 s more.
    h->runSeconds(4.f);
    EXPECT_FALSE(j.isHaveTarget);
    EXPECT_EQ(h->find("JellyMark"), nullptr) << "the old marks have faded and no new one came";
}

TEST_F(ShootingJelly, TheMarkLandsWhereTheTargetStandsWhenItShootsAndTheGunTurnsToIt) {
    ShootingJellyScript& j = jelly({0, 3, 0}, 1.f);
    h->step(2);
    ASSERT_TRUE(j.isHaveTarget) << "the first target is chosen at once";
    eng::GameObject* target = j.targetLocation.get();
    // The target is moved after it has been chosen, so a mark placed from a position remembered at
    // that moment would land in the wrong spot.
    target->transform().setPosition({-1.f, -3.f, 0.f});
    untilItMarks(j, 1.5f);
    EXPECT_EQ(at(*j.tempMark), eng::Vec3(-1.f, -3.f, 0.f));
    // The gun follows the mark and not the goo, so it aims at where the target stood even if the
    // goo moves on.
    EXPECT_EQ(j.rotationScript->target.get(), j.tempMark.get());
    EXPECT_EQ(faceOf(j.face.get()), "face_angry");
    EXPECT_TRUE(j.shotSount->isPlaying());
    EXPECT_TRUE(j.effect1 && j.effect2) << "both eyes glow";
    EXPECT_TRUE(j.isHaveTarget) << "the next target is chosen right after the shot";
}

TEST_F(ShootingJelly, TheShotLeavesOnePointFourSecondsAfterTheSoundAlongTheGun) {
    // Shots far enough apart that the gun still aims at this shot's mark when it fires.
    ShootingJellyScript& j = jelly({0, 3, 0}, 2.f);
    untilItMarks(j, 3.f);
    const double marked = eng::Time::time();
    runUntil([&] { return static_cast<bool>(j.firedBullet); }, 2.f);
    EXPECT_NEAR(eng::Time::time() - marked, 1.4, 0.02);
    eng::GameObject& bullet = j.firedBullet->gameObject();
    EXPECT_NEAR(bullet.transform().rotationZ(), j.ShootingSpot->transform().rotationZ(), 1.f);
    EXPECT_EQ(faceOf(j.face.get()), "jelly_face_smirk") << "calm again once it has fired";
    // The gun had turned to the mark, so the shot flies at it.
    const eng::Vec3 toMark = at(*j.tempMark) - at(bullet);
    const eng::Vec3 flight = bullet.transform().up() * -1.f;
    EXPECT_GT((toMark / toMark.length()).x * flight.x + (toMark / toMark.length()).y * flight.y, 0.99f);
}

TEST_F(ShootingJelly, TheEyeGlowsFollowTheEyes) {
    ShootingJellyScript& j = jelly({0, 3, 0}, 0.5f);
    untilItMarks(j, 1.f);
    // Moved after the glows were made, so glows placed only once would be left behind.
    j.transform().setPosition({2.f, 2.f, 0.f});
    h->step();
    ASSERT_TRUE(j.effect1 && j.effect2);
    // The eyes sway with the jelly's wobble after the glows have followed them this frame.
    EXPECT_NEAR((at(*j.effect1) - at(*j.leftEye)).length(), 0.f, 0.01f);
    EXPECT_NEAR((at(*j.effect2) - at(*j.rightEye)).length(), 0.f, 0.01f);
}

TEST_F(ShootingJelly, ATargetTakenAwayBeforeTheShotIsPassedOverForAnother) {
    ShootingJellyScript& j = jelly({0, 3, 0}, 1.f);
    h->step(2);
    eng::GameObject* chosen = j.targetLocation.get();
    // Worked out before the destruction, while both names can still be found.
    eng::GameObject* other = chosen == &goo("GooLeft") ? &goo("GooRight") : &goo("GooLeft");
    eng::SceneManager::destroy(chosen);
    // The limit leaves room for one interval of a second but not two, so losing the target must
    // not cost the jelly a whole extra turn.
    untilItMarks(j, 1.5f);
    EXPECT_EQ(at(*j.tempMark), at(*other));
}

// Pausing freezes both jellies; once the level is over the shooting jelly stops while the
// angry jelly, which heeds only the pause, goes on.
struct FreezeCase {
    const char* what;
    bool paused, over;
    // Whether each jelly's timer is expected to change while the flags are set.
    bool angryRuns, shooterRuns;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const FreezeCase& c, std::ostream* os) { *os << c.what; }
const FreezeCase kFreezes[] = {
    {"paused", true, false, false, false},
    {"level over", false, true, true, false},
};

class JelliesFrozen : public EnemyFixture, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(JelliesFrozen, TheirTimersRunOnlyWhenTheyShould) {
    const FreezeCase& c = GetParam();
    auto& angry = spawn<AngryJellyScript>("AngryJelly", {-2, 3, 0});
    angry.minX = angry.maxX = -2.f;
    angry.minY = angry.maxY = 2.f;
    auto& shooter = spawn<ShootingJellyScript>("ShootingJelly", {2, 3, 0});
    h->runSeconds(0.5f);
    game::LevelState::current().gameIsPaused = c.paused;
    game::LevelState::current().gameIsOver = c.over;
    const float angryBefore = angry.timeBtweenMovments;
    const float shooterBefore = shooter.timeCounter;
    const eng::Vec3 angryAt = at(angry);
    h->runSeconds(1.f);
    EXPECT_EQ(angry.timeBtweenMovments != angryBefore, c.angryRuns);
    EXPECT_EQ(at(angry) != angryAt, c.angryRuns) << "it walks on to its box point";
    EXPECT_EQ(shooter.timeCounter != shooterBefore, c.shooterRuns);
    game::LevelState::current().gameIsOver = false;
}

// Test names must be unique and hold no spaces, so they come from the paused flag and not from the
// row's text. A further row would need a name of its own here.
INSTANTIATE_TEST_SUITE_P(Flags, JelliesFrozen, ::testing::ValuesIn(kFreezes),
                         [](const auto& test) { return test.param.paused ? "Paused" : "LevelOver"; });

TEST_F(EnemyFixture, ARedJellyWearsOneOfItsFirstFiveFaces) {
    std::set<std::string> worn;
    for (int i = 0; i < 30; ++i) {
        auto& red = spawn<game::redJellyScript>("RedJelly", {0, 3, 0});
        // The sixth face is added before Start draws one in the next frame. If the draw covered
        // the whole array, thirty even draws would miss this face less than once in a hundred
        // runs.
        red.faceArray.push_back({"face_dead"});
        h->step();
        worn.insert(faceOf(red.face.get()));
        eng::SceneManager::destroy(&red.gameObject());
    }
    EXPECT_FALSE(worn.contains("face_dead")) << "a sixth face is never drawn";
    // Thirty even draws from five faces practically never show only one or two, so a failure here
    // points to the draw and not to bad luck.
    EXPECT_GT(worn.size(), 2u) << "the face is drawn at random";
}
