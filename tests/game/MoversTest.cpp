// The movers' stepping rule, wandering, resting, chasing and fleeing on a tether, and
// orbiting, on objects placed into a running level.
#include "MoverFixture.hpp"

#include "engine/core/SceneManager.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/MoveAtRandomTimes.hpp"
#include "game/movers/MoveAwayBehavior.hpp"
#include "game/movers/MoveTowardsBehavior.hpp"
#include "game/movers/OrbitScript.hpp"
#include "game/movers/RandomPatrol.hpp"
#include "game/movers/StepMotion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using game::RandomPatrol;
using game::StepMotion;

namespace {
// One call of stepTowards and the position it must return; `what` only names the row when a check
// fails.
struct StepCase {
    const char* what;
    eng::Vec3 from, to;
    float distance;
    eng::Vec3 expected;
};

// The diagonal row can be worked by hand: from (1, 1) to (4, 5) is 3 across and 4 up, so 5 long,
// and a step of 2.5 is half of it, ending at (2.5, 3). The negative rows fix that reach is ignored
// when moving away, and that with no direction to move in the start is returned.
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

// Length of a physics step in seconds, used to turn a speed into the distance covered by one step.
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

// The x offsets of 0.000009 and 0.00002 lie on either side of the tolerance. Floats near 1 are
// about 0.0000001 apart, so rounding cannot push either offset across it.
TEST(StepMotionRule, PlacesWithinATenThousandthOfAUnitAndAHalfAreTheSame) {
    EXPECT_TRUE(StepMotion::samePlace({1, 1, 0}, {1, 1, 0}));
    EXPECT_TRUE(StepMotion::samePlace({1, 1, 0}, {1.000009f, 1, 0}));
    EXPECT_FALSE(StepMotion::samePlace({1, 1, 0}, {1.00002f, 1, 0}));
    EXPECT_FALSE(StepMotion::samePlace({0, 0, 0}, {0, 0, 0.001f})) << "depth counts too";
}

class RandomPatrolMoving : public MoverFixture {
protected:
    // The bounds and speed are set after the component is added but before the next frame, so its
    // Start already sees them.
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
    // With each minimum equal to its maximum the random draw has one possible result, which makes
    // the end point predictable. The way from (0, 0) to (2, 1) is about 2.24 units, so at speed 3
    // it takes some 0.75 s of the 2 s given.
    RandomPatrol& p = patrol({0, 0, 2}, 2.f, 2.f, 1.f, 1.f, 3.f);
    h->runSeconds(2.f);
    const eng::Vec3 arrived = at(p);
    EXPECT_TRUE(StepMotion::samePlace(arrived, {2, 1, 2})) << "arrived, at its own depth";
    EXPECT_EQ(p.targetPosition, eng::Vec3(2, 1, 2));
    h->runSeconds(1.f);
    // Compared exactly: further draws give the same point, so even a tiny jitter around it would
    // fail.
    EXPECT_EQ(at(p), arrived) << "and stays";
}

TEST_F(RandomPatrolMoving, WandersInsideItsBoxAtItsSpeed) {
    RandomPatrol& p = patrol({0, 0, 0}, -3.f, 3.f, -2.f, 2.f, 2.f);
    // One frame runs Start before the first position and the first target are recorded.
    h->step();
    eng::Vec3 last = at(p);
    std::vector<eng::Vec3> targets{p.targetPosition};
    for (int frame = 0; frame < 600; ++frame) {
        h->step();
        const eng::Vec3 now = at(p);
        // Start and targets all lie in the box, and a straight line between two points of a
        // rectangle cannot leave it, so no frame may show the patrol outside.
        ASSERT_GE(now.x, -3.f);
        ASSERT_LE(now.x, 3.f);
        ASSERT_GE(now.y, -2.f);
        ASSERT_LE(now.y, 2.f);
        // At most two physics steps fit in a frame of 1/60 s.
        ASSERT_LE(eng::Vec3::distance(last, now), 2.f * 2.f * kStep + 1e-4f);
        // An entry is added only when the target differs from the last one, so the list's size is
        // one more than the number of changes seen.
        if (!(p.targetPosition == targets.back())) targets.push_back(p.targetPosition);
        last = now;
    }
    // Ten seconds at speed 2 cover about 20 units. The first leg from the middle is at most 3.6
    // and a later one at most the diagonal of 7.2, so two arrivals, and with them three targets,
    // fit in whatever is drawn.
    EXPECT_GE(targets.size(), 3u) << "new targets are drawn on arrival";
}

TEST_F(RandomPatrolMoving, StoppingFreezesItMidWayAndResumingGoesOnToTheSameTarget) {
    // The only target is (4, 0), four seconds away at speed 1, so the stop after one second comes
    // well before arrival.
    RandomPatrol& p = patrol({0, 0, 0}, 4.f, 4.f, 0.f, 0.f, 1.f);
    h->runSeconds(1.f);
    const eng::Vec3 midWay = at(p);
    EXPECT_GT(midWay.x, 0.5f);
    EXPECT_LT(midWay.x, 1.5f);
    p.setStopMoving(true);
    h->runSeconds(1.f);
    EXPECT_EQ(at(p), midWay);
    p.setStopMoving(false);
    // About 3 units are left, and four seconds at speed 1 cover them with time to spare.
    h->runSeconds(4.f);
    EXPECT_TRUE(StepMotion::samePlace(at(p), {4, 0, 0})) << at(p).x;
}

class RestingMover : public MoverFixture {
protected:
    // A lurker at the middle of a field 8 by 4 units, dashing at 3 u/s.
    game::MoveAtRandomTimes& lurkerOnAField() {
        auto& m = place<game::MoveAtRandomTimes>({0, 0, 0});
        m.minX = -4.f;
        m.maxX = 4.f;
        m.minY = -2.f;
        m.maxY = 2.f;
        m.speed = 3.f;
        return m;
    }
};

TEST_F(RestingMover, AOnePointBoxIsReachedThenTheSameTargetIsDrawnAfterEachWholeSecondRest) {
    auto& m = place<game::MoveAtRandomTimes>({-2, 0, 0});
    m.minX = m.maxX = 1.f;
    m.minY = m.maxY = 0.5f;
    m.speed = 4.f;
    // About 0.76 s of travel after the half-second warning.
    h->runSeconds(1.5f);
    EXPECT_TRUE(StepMotion::samePlace(at(m), {1, 0.5f, 0}));
    std::set<int> rests;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        const float before = m.timeBtweenMovments;
        h->step();
        if (m.timeBtweenMovments > before) {
            const float drawn = m.timeBtweenMovments;
            EXPECT_EQ(drawn, std::round(drawn)) << "a whole number of seconds";
            rests.insert(static_cast<int>(drawn));
        }
        ASSERT_EQ(m.targetPosition, eng::Vec3(1, 0.5f, 0));
    }
    EXPECT_TRUE(StepMotion::samePlace(at(m), {1, 0.5f, 0}));
    EXPECT_GE(rests.size(), 2u) << "rests of 0 to 3 s are drawn";
    EXPECT_LE(*rests.rbegin(), 3);
}

TEST_F(RestingMover, ItRestsAtATargetBeforeHeadingForTheNext) {
    auto& m = lurkerOnAField();
    // Frames spent standing still at a target, beyond the arrival frame.
    int stillFrames = 0, movingFrames = 0;
    eng::Vec3 last = at(m);
    for (int frame = 0; frame < 60 * 20; ++frame) {
        h->step();
        (at(m) == last ? stillFrames : movingFrames)++;
        last = at(m);
    }
    EXPECT_GT(stillFrames, 60) << "whole-second rests add up";
    EXPECT_GT(movingFrames, 60);
}

// Each dash, the first included, waits half a second behind a mark on the spot it goes to;
// the mark's line runs from the lurker to it, and the mark goes when the lurker arrives.
TEST_F(RestingMover, EveryDashIsMarkedOnItsSpotHalfASecondBeforeItSetsOff) {
    auto& m = lurkerOnAField();
    m.dashMark = {"LurkMark"};
    int dashes = 0;
    int stillMarked = 0; // frames the current mark has shown with the lurker still
    bool marked = false;
    eng::Vec3 last = at(m);
    for (int frame = 0; frame < 60 * 20; ++frame) {
        h->step();
        const bool moved = !(at(m) == last);
        last = at(m);
        if (!m.mark) {
            if (moved) {
                EXPECT_EQ(at(m), m.targetPosition) << "a lurker moves unmarked only to arrive, frame " << frame;
            }
            marked = false;
            continue;
        }
        ASSERT_EQ(m.mark->transform().position(), m.targetPosition);
        auto* way = m.mark->getComponent<eng::LineRenderer>();
        ASSERT_NE(way, nullptr);
        ASSERT_EQ(way->positionCount(), 2);
        EXPECT_EQ(way->getPosition(0), at(m));
        if (!marked) {
            marked = true;
            stillMarked = 0;
        }
        if (!moved) {
            ++stillMarked;
            continue;
        }
        if (stillMarked > 0) {
            ++dashes;
            // Frames and physics steps do not line up: each end may be off by a frame.
            EXPECT_NEAR(stillMarked / 60.f, 0.5f, 2.5f / 60.f) << "the warning before dash " << dashes;
            stillMarked = -1000; // counted once a dash
        }
    }
    EXPECT_GE(dashes, 4);
}

namespace {
// The pieces of one tethered pair, handed back together so that a test can move, remove or inspect
// each. These are plain pointers into the scene and own nothing; `other` must not be used once a
// test has destroyed it.
template <class Mover>
struct Tethered {
    eng::GameObject* other;
    Mover* mover;
    eng::LineRenderer* line;
};
} // namespace

class TetheredMoving : public MoverFixture {
protected:
    // The other object first, so that it has moved before the mover steps.
    template <class Mover>
    Tethered<Mover> tether(eng::Vec3 other, eng::Vec3 from, float speed) {
        eng::GameObject& target = h->scene().createObject("Other");
        target.transform().setPosition(other);
        Mover& m = place<Mover>(from);
        // The word `template` is needed because the type of m depends on Mover; without it the
        // compiler would read the `<` as a comparison.
        auto& line = m.gameObject().template addComponent<eng::LineRenderer>();
        m.otherObject = &target;
        m.speed = speed;
        return {&target, &m, &line};
    }
};

TEST_F(TetheredMoving, AChaserLandsOnItsTargetAndStaysOnItWhileItMovesSlower) {
    // The gap is 4 units and the target flees at 1 unit a second at worst, so the chaser closes at
    // least 3 units a second and is there after about 1.34 s, just inside the 1.5 s below.
    auto t = tether<game::MoveTowardsBehavior>({2, 0, 5}, {-2, 0, 1}, 4.f);
    auto& wander = t.other->addComponent<RandomPatrol>();
    wander.minX = -3.f;
    wander.maxX = 3.f;
    wander.minY = -2.f;
    wander.maxY = 2.f;
    wander.speed = 1.f;
    h->runSeconds(1.5f);
    for (int frame = 0; frame < 120; ++frame) {
        h->step();
        const eng::Vec3 other = t.other->transform().position();
        // The chaser follows x and y only. It started at depth 1 and its target at depth 5, so the
        // expected place mixes the target's x and y with the chaser's own z.
        ASSERT_TRUE(StepMotion::samePlace(at(*t.mover), {other.x, other.y, 1.f})) << "on it, at its own depth";
    }
    EXPECT_EQ(t.line->positionCount(), 2);
    // Unlike the chaser, the tether's end takes the target's depth as well, so the whole position
    // is compared.
    EXPECT_TRUE(StepMotion::samePlace(t.line->getPosition(1), t.other->transform().position())) << "the tether ends on the other";
}

TEST_F(TetheredMoving, AFleerBacksAwayAtItsSpeedAlongTheTether) {
    auto t = tether<game::MoveAwayBehavior>({0, 0, 0}, {1, 0, 0}, 2.f);
    h->runSeconds(1.f);
    // Started on the next frame, then some 58 frames of two or three physics steps.
    EXPECT_NEAR(at(*t.mover).x, 1.f + 2.f * 0.98f, 0.1f);
    EXPECT_EQ(at(*t.mover).y, 0.f);
    // The line's points are set before the move of the same physics step, so its first point
    // trails the fleer by one step: 2 units a second for 0.02 s, or 0.04. Swapping the two would
    // make the point equal the position and fail here.
    EXPECT_EQ(t.line->getPosition(0).x, at(*t.mover).x - 2.f * 0.02f) << "the tether starts where the fleer stood";
    EXPECT_EQ(t.line->getPosition(1), eng::Vec3(0, 0, 0));
}

TEST_F(TetheredMoving, AFleerStandingOnTheOtherObjectHasNowhereToGo) {
    // The two differ in depth alone. Fleeing keeps to x and y, so there is no direction to back
    // away in, and the fleer must stay put rather than divide by a zero distance.
    auto t = tether<game::MoveAwayBehavior>({1, 1, 0}, {1, 1, 3}, 2.f);
    h->runSeconds(1.f);
    EXPECT_EQ(at(*t.mover), eng::Vec3(1, 1, 3));
}

TEST_F(TetheredMoving, WithNoOtherObjectTheTetherKeepsTwoUnmovedPointsAndTheMoverStands) {
    auto t = tether<game::MoveTowardsBehavior>({2, 0, 0}, {-2, 1, 0}, 2.f);
    // One point is set beforehand so that the check can tell the cases apart: the line must grow
    // to two points, keep (5, 5, 0) as it was and fill the new one with zero.
    t.line->positions = {{5, 5, 0}};
    t.mover->otherObject = nullptr;
    h->runSeconds(1.f);
    EXPECT_EQ(at(*t.mover), eng::Vec3(-2, 1, 0));
    ASSERT_EQ(t.line->positionCount(), 2);
    EXPECT_EQ(t.line->getPosition(0), eng::Vec3(5, 5, 0));
    EXPECT_EQ(t.line->getPosition(1), eng::Vec3(0, 0, 0));
}

TEST_F(TetheredMoving, AChaserWhoseTargetIsRemovedStopsWhereItIs) {
    // The target is 8 units off and the chaser covers about half a unit before the removal, so it
    // is still on its way and any further movement would show.
    auto t = tether<game::MoveTowardsBehavior>({4, 0, 0}, {-4, 0, 0}, 1.f);
    h->runSeconds(0.5f);
    eng::SceneManager::destroy(t.other);
    // The removal gets a frame to take effect before the resting place is noted.
    h->step();
    const eng::Vec3 stopped = at(*t.mover);
    h->runSeconds(1.f);
    EXPECT_EQ(at(*t.mover), stopped);
}

class Orbiting : public MoverFixture {
protected:
    // The centre may be null, which leaves the script without anything to circle. The starting
    // point need not lie on the circle, as the first move puts the object there.
    game::OrbitScript& orbit(eng::GameObject* centre, eng::Vec3 from, float distance, float degreesPerSec) {
        auto& o = place<game::OrbitScript>(from);
        o.baseGoo = centre;
        o.orbitDistance = distance;
        o.orbitDegreesPerSec = degreesPerSec;
        return o;
    }
    eng::GameObject& centre(eng::Vec3 at) {
        eng::GameObject& c = h->scene().createObject("Centre");
        c.transform().setPosition(at);
        return c;
    }
};

TEST_F(Orbiting, ItCirclesAtItsDistanceAndSpeedTurningAsItGoes) {
    // The object starts 3 units from the centre while its orbit is 2 wide, so the first distance
    // check also shows that it is brought onto the circle.
    auto& o = orbit(&centre({1, 1, 0}), {4, 1, 0}, 2.f, 90.f);
    h->step(); // Start, and the first move onto the circle
    const eng::Vec3 first = at(o);
    EXPECT_NEAR(eng::Vec3::distance(first, {1, 1, 0}), 2.f, 1e-4);
    const float startAngle = std::atan2(first.y - 1.f, first.x - 1.f);
    const float startTurn = o.transform().rotationZ();
    h->step(60);
    const eng::Vec3 later = at(o);
    EXPECT_NEAR(eng::Vec3::distance(later, {1, 1, 0}), 2.f, 1e-4);
    // No wrap-around has to be handled: the object starts directly to the right of the centre,
    // near angle 0, and a quarter turn stays well inside atan2's range of -180 to 180 degrees.
    const float turned = std::atan2(later.y - 1.f, later.x - 1.f) - startAngle;
    EXPECT_NEAR(turned * 180.f / 3.14159265f, 90.f, 0.1f) << "counter-clockwise, a quarter turn a second";
    EXPECT_NEAR(o.transform().rotationZ() - startTurn, 90.f, 0.1f) << "its own orientation turns too";
}

TEST_F(Orbiting, ThePushedOrbitIsRestoredAndAMovedCentreIsFollowed) {
    eng::GameObject& c = centre({0, 0, 0});
    auto& o = orbit(&c, {0, 3, 0}, 3.f, 45.f);
    h->step(10);
    // With the centre at the origin, scaling the position by 0.3 pulls the object in from 3 units
    // to about 0.9. One frame must bring it back out.
    o.transform().setPosition(at(o) * 0.3f);
    h->step();
    EXPECT_NEAR(eng::Vec3::distance(at(o), {0, 0, 0}), 3.f, 1e-4) << "back on its circle";
    c.transform().setPosition({2, -1, 0});
    h->step();
    EXPECT_NEAR(eng::Vec3::distance(at(o), {2, -1, 0}), 3.f, 1e-4) << "round the centre's new place";
}

TEST_F(Orbiting, WithoutACentreNothingMoves) {
    auto& o = orbit(nullptr, {2, 2, 0}, 3.f, 180.f);
    // At 180 degrees a second this would be half a turn, so an unchanged position and rotation
    // cannot be a full circle that happens to end where it began.
    h->runSeconds(1.f);
    EXPECT_EQ(at(o), eng::Vec3(2, 2, 0));
    EXPECT_EQ(o.transform().rotationZ(), 0.f);
}

TEST_F(Orbiting, TheTrailGoesOutWithTheSprite) {
    auto& o = orbit(&centre({0, 0, 0}), {1, 0, 0}, 1.f, 180.f);
    auto& sprite = o.gameObject().addComponent<eng::SpriteRenderer>();
    auto& trail = o.gameObject().addComponent<eng::TrailRenderer>();
    // The script watches this sprite and passes its enabled state on to the trail, so it is set
    // before the first frame.
    o.sprit = &sprite;
    h->runSeconds(0.5f);
    EXPECT_TRUE(trail.enabled());
    sprite.setEnabled(false);
    // The trail follows when the script next runs, not at the moment the sprite is switched off.
    h->step();
    EXPECT_FALSE(trail.enabled());
}

TEST_F(TetheredMoving, TheHunterAndTheWispChaseAndFleeAGooOnTheirDrawnTethers) {
    // The goo stands between the two, with the hunter 5 units to its left and the wisp 3 to its
    // right. Chasing and fleeing therefore both mean moving toward larger x.
    eng::GameObject* bait = eng::SceneManager::instantiate("Goo", {0, -2, 0});
    eng::GameObject* hunter = eng::SceneManager::instantiate("Hunter", {-5, -2, 0});
    eng::GameObject* wisp = eng::SceneManager::instantiate("Wisp", {3, -2, 0});
    // The prefabs are given their goo before the next frame, so both have it from their first
    // step.
    hunter->getComponent<game::MoveTowardsBehavior>()->otherObject = bait;
    wisp->getComponent<game::MoveAwayBehavior>()->otherObject = bait;
    h->runSeconds(1.f);
    EXPECT_GT(hunter->transform().position().x, -5.f) << "closing in";
    EXPECT_GT(wisp->transform().position().x, 3.f) << "backing off";
    for (eng::GameObject* mover : {hunter, wisp}) {
        auto* line = mover->getComponent<eng::LineRenderer>();
        ASSERT_EQ(line->positionCount(), 2) << mover->name();
        EXPECT_EQ(line->getPosition(1), eng::Vec3(0, -2, 0)) << mover->name() << "'s tether ends on the goo";
    }
}

namespace {
// Each mover set up to move at once, on an object of its own.
struct PausedCase {
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    const char* what;
    void (*setUp)(eng::GameObject& mover, eng::GameObject& other);
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const PausedCase& c, std::ostream* os) { *os << c.what; }

// The target lies at least 4 units away and the test runs only one second unpaused at speed 1, so
// the patrol is still under way at both checks.
void wander(eng::GameObject& mover) {
    auto& p = mover.addComponent<RandomPatrol>();
    p.minX = p.maxX = 4.f;
    p.speed = 1.f;
}
// The same long way keeps the mover from arriving, since a rest during the last half second could
// look like a pause that never ended.
void rest(eng::GameObject& mover) {
    auto& m = mover.addComponent<game::MoveAtRandomTimes>();
    m.minX = m.maxX = 4.f;
    m.speed = 1.f;
}
// The other object is 2 units away, so at speed 1 the chaser does not reach it in the one second
// it is free to move.
template <class Tether>
void tether(eng::GameObject& mover, eng::GameObject& other) {
    auto& t = mover.addComponent<Tether>();
    t.otherObject = &other;
    t.speed = 1.f;
}
void orbit(eng::GameObject& mover, eng::GameObject& other) {
    auto& o = mover.addComponent<game::OrbitScript>();
    o.baseGoo = &other;
    o.orbitDistance = 1.f;
}

const PausedCase kPaused[] = {
    {"random patrol", [](eng::GameObject& m, eng::GameObject&) { wander(m); }},
    {"rests between moves", [](eng::GameObject& m, eng::GameObject&) { rest(m); }},
    {"chaser", [](eng::GameObject& m, eng::GameObject& o) { tether<game::MoveTowardsBehavior>(m, o); }},
    {"fleer", [](eng::GameObject& m, eng::GameObject& o) { tether<game::MoveAwayBehavior>(m, o); }},
    {"orbit", [](eng::GameObject& m, eng::GameObject& o) { orbit(m, o); }},
};
} // namespace

class PausedMover : public MoverFixture, public ::testing::WithParamInterface<PausedCase> {};

TEST_P(PausedMover, StandsStillWhileTheGameIsPausedAndGoesOnAfter) {
    eng::GameObject& other = h->scene().createObject("Other");
    other.transform().setPosition({-2, 1, 0});
    eng::GameObject& mover = h->scene().createObject("Mover");
    mover.transform().setPosition({0, 1, 0});
    GetParam().setUp(mover, other);
    h->runSeconds(0.5f);
    const eng::Vec3 before = mover.transform().position();
    game::LevelState::current().gameIsPaused = true;
    h->runSeconds(1.f);
    EXPECT_EQ(mover.transform().position(), before);
    game::LevelState::current().gameIsPaused = false;
    h->runSeconds(0.5f);
    EXPECT_NE(mover.transform().position(), before);
}

INSTANTIATE_TEST_SUITE_P(Movers, PausedMover, ::testing::ValuesIn(kPaused), [](const auto& test) {
    std::string name = test.param.what;
    // GoogleTest accepts only letters, digits and underscores in these names, so the spaces have
    // to go. The results must also stay distinct.
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});
