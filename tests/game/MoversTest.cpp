// The movers' stepping rule and their wandering, stopping and pausing, on objects placed
// into a running level.
#include "MoverFixture.hpp"

#include "game/hazards/RandomPatrol.hpp"
#include "game/hazards/StepMotion.hpp"
#include "game/play/PauseMenu.hpp"

#include <gtest/gtest.h>

using game::RandomPatrol;
using game::StepMotion;

namespace {
struct StepCase {
    const char* what;
    eng::Vec3 from, to;
    float distance;
    eng::Vec3 expected;
};

const StepCase kSteps[] = {
    {"a target within the step is landed on", {0, 0, 1}, {1, 0, 1}, 2.f, {1, 0, 1}},
    {"a target exactly one step away is landed on", {0, 0, 0}, {0, 3, 0}, 3.f, {0, 3, 0}},
    {"a far target is approached by the step", {0, 0, 0}, {4, 0, 0}, 0.25f, {0.25f, 0, 0}},
    {"a diagonal step keeps to the line", {1, 1, 0}, {4, 5, 0}, 2.5f, {2.5f, 3.f, 0}},
    {"a negative step moves away", {0, 0, 0}, {2, 0, 0}, -0.5f, {-0.5f, 0, 0}},
    {"a negative step within reach still moves away", {0, 0, 0}, {0, 0.1f, 0}, -1.f, {0, -1.f, 0}},
    {"standing on the target with a negative step stays", {3, 2, 0}, {3, 2, 0}, -1.f, {3, 2, 0}},
    {"a zero step stays short of the target", {0, 0, 0}, {1, 0, 0}, 0.f, {0, 0, 0}},
};

const float kStep = 0.02f;
} // namespace

TEST(StepMotionRule, StepsLandWithinReachAndNegativeStepsMoveAway) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.what);
        const eng::Vec3 got = StepMotion::stepTowards(c.from, c.to, c.distance);
        EXPECT_NEAR(got.x, c.expected.x, 1e-6);
        EXPECT_NEAR(got.y, c.expected.y, 1e-6);
        EXPECT_NEAR(got.z, c.expected.z, 1e-6);
    }
    // Landing is exact, not merely near, so an arrival test afterwards holds.
    EXPECT_EQ(StepMotion::stepTowards({0.1f, 0.2f, 0}, {0.7f, -0.3f, 0}, 1.f), eng::Vec3(0.7f, -0.3f, 0));
}

TEST(StepMotionRule, PlacesWithinATenThousandthOfAUnitAndAHalfAreTheSame) {
    EXPECT_TRUE(StepMotion::samePlace({1, 1, 0}, {1, 1, 0}));
    EXPECT_TRUE(StepMotion::samePlace({1, 1, 0}, {1.000009f, 1, 0}));
    EXPECT_FALSE(StepMotion::samePlace({1, 1, 0}, {1.00002f, 1, 0}));
    EXPECT_FALSE(StepMotion::samePlace({0, 0, 0}, {0, 0, 0.001f})) << "depth counts too";
}

class RandomPatrolMoving : public MoverFixture {
protected:
    RandomPatrol& patrol(eng::Vec3 from, float minX, float maxX, float minY, float maxY, float speed) {
        RandomPatrol& p = place<RandomPatrol>(from);
        p.minX = minX;
        p.maxX = maxX;
        p.minY = minY;
        p.maxY = maxY;
        p.speed = speed;
        return p;
    }
};

TEST_F(RandomPatrolMoving, AOnePointBoxIsReachedAndHeld) {
    RandomPatrol& p = patrol({0, 0, 2}, 2.f, 2.f, 1.f, 1.f, 3.f);
    h->runSeconds(2.f);
    const eng::Vec3 arrived = at(p);
    EXPECT_TRUE(StepMotion::samePlace(arrived, {2, 1, 2})) << "arrived, at its own depth";
    EXPECT_EQ(p.targetPosition, eng::Vec3(2, 1, 2));
    h->runSeconds(1.f);
    EXPECT_EQ(at(p), arrived) << "and stays";
}

TEST_F(RandomPatrolMoving, WandersInsideItsBoxAtItsSpeed) {
    RandomPatrol& p = patrol({0, 0, 0}, -3.f, 3.f, -2.f, 2.f, 2.f);
    h->step();
    eng::Vec3 last = at(p);
    std::vector<eng::Vec3> targets{p.targetPosition};
    for (int frame = 0; frame < 600; ++frame) {
        h->step();
        const eng::Vec3 now = at(p);
        ASSERT_GE(now.x, -3.f);
        ASSERT_LE(now.x, 3.f);
        ASSERT_GE(now.y, -2.f);
        ASSERT_LE(now.y, 2.f);
        // At most two physics steps fit in a frame of 1/60 s.
        ASSERT_LE(eng::Vec3::distance(last, now), 2.f * 2.f * kStep + 1e-4f);
        if (!(p.targetPosition == targets.back())) targets.push_back(p.targetPosition);
        last = now;
    }
    EXPECT_GE(targets.size(), 3u) << "new targets are drawn on arrival";
}

TEST_F(RandomPatrolMoving, StoppingFreezesItMidWayAndResumingGoesOnToTheSameTarget) {
    RandomPatrol& p = patrol({0, 0, 0}, 4.f, 4.f, 0.f, 0.f, 1.f);
    h->runSeconds(1.f);
    const eng::Vec3 midWay = at(p);
    EXPECT_GT(midWay.x, 0.5f);
    EXPECT_LT(midWay.x, 1.5f);
    p.setStopMoving(true);
    h->runSeconds(1.f);
    EXPECT_EQ(at(p), midWay);
    p.setStopMoving(false);
    h->runSeconds(4.f);
    EXPECT_TRUE(StepMotion::samePlace(at(p), {4, 0, 0})) << at(p).x;
}

TEST_F(RandomPatrolMoving, APausedGameHoldsItStill) {
    RandomPatrol& p = patrol({0, 0, 0}, 4.f, 4.f, 0.f, 0.f, 1.f);
    h->runSeconds(0.5f);
    const eng::Vec3 before = at(p);
    game::PauseMenu::GameIsPaused = true;
    h->runSeconds(1.f);
    EXPECT_EQ(at(p), before);
    game::PauseMenu::GameIsPaused = false;
    h->runSeconds(0.5f);
    EXPECT_GT(at(p).x, before.x);
}
