// The electric goo on its two-point round: calm shuttling, the charge hold with its sound,
// the angry fast phase, pausing, and its death on a goo or projectile contact.
#include "MoverFixture.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/StepMotion.hpp"
#include "game/movers/TwoPointsPatrolScript.hpp"

#include <gtest/gtest.h>

using game::StepMotion;
using game::TwoPointsPatrolScript;

namespace {
// Steps the electric goo frame by frame between two markers and reads its position, face, speed
// and counters straight from the component. patrol() builds the markers and the goo and wires them
// together before any frame has run, so a test can still adjust the setup until its first step.
// The contact suite reuses the same fixture to touch the goo with differently tagged objects.
const eng::Vec3 kEnd1{-3.f, 2.f, 0.f};
const eng::Vec3 kEnd2{3.f, 2.f, 0.f};

class PatrolGoo : public MoverFixture {
protected:
    // The real patrol goo between two end markers, heading first for `first`.
    TwoPointsPatrolScript& patrol(eng::Vec3 from, eng::GameObject* first = nullptr) {
        // Both markers carry the same name, so a search for "PatrolEnd" finds one as long as
        // either is left.
        end1 = eng::SceneManager::instantiate("PatrolEnd", kEnd1);
        end2 = eng::SceneManager::instantiate("PatrolEnd", kEnd2);
        eng::GameObject* goo = eng::SceneManager::instantiate("PatrolGoo", from);
        auto& p = *goo->getComponent<TwoPointsPatrolScript>();
        p.pos1 = end1;
        p.pos2 = end2;
        // Without a given destination the goo heads for the second end, which suits the tests that
        // place it on the first.
        p.startPos = first ? first : end2;
        return p;
    }
    std::string face(const TwoPointsPatrolScript& p) { return p.face->getComponent<eng::SpriteRenderer>()->sprite.name; }

    // The scene owns the markers. A killing contact removes them, so these pointers must not be
    // followed after one.
    eng::GameObject* end1 = nullptr;
    eng::GameObject* end2 = nullptr;
};
} // namespace

TEST_F(PatrolGoo, ItShuttlesFromEndToEndAtItsOwnDepth) {
    // The goo stands at depth 0.5 while the markers lie at 0. The bounds checked below therefore
    // take x and y from the markers and z from the goo.
    auto& p = patrol({-3.f, 2.f, 0.5f});
    float minX = 0.f, maxX = 0.f;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        h->step();
        const eng::Vec3 now = at(p);
        ASSERT_EQ(now.y, 2.f);
        ASSERT_EQ(now.z, 0.5f);
        minX = std::min(minX, now.x);
        maxX = std::max(maxX, now.x);
    }
    EXPECT_EQ(p.Bound1, eng::Vec3(-3.f, 2.f, 0.5f));
    EXPECT_EQ(p.Bound2, eng::Vec3(3.f, 2.f, 0.5f));
    // An exact comparison: a goo that overshot 3 fails here just like one that turned back early.
    EXPECT_EQ(maxX, 3.f) << "reached the far end";
    EXPECT_EQ(minX, -3.f) << "and came back";
}

TEST_F(PatrolGoo, AStartPointThatIsNeitherEndIsReachedAndKept) {
    eng::GameObject& middle = h->scene().createObject("Middle");
    middle.transform().setPosition({0.5f, -1.f, 0.f});
    // Starting on an end would send it to the other end at once.
    auto& p = patrol({-2.f, 2.f, 0.f}, &middle);
    h->runSeconds(12.f);
    EXPECT_TRUE(StepMotion::samePlace(at(p), {0.5f, -1.f, 0.f}));
    // Two more seconds tell resting at the point from merely passing through it.
    h->runSeconds(2.f);
    EXPECT_TRUE(StepMotion::samePlace(at(p), {0.5f, -1.f, 0.f})) << "only an end changes its destination";
}

TEST_F(PatrolGoo, ItChargesStandingStillThenRacesAngryAndCalmsDown) {
    auto& p = patrol(kEnd1);
    h->step();
    // The fast speed is read after the first frame, once the goo has started.
    EXPECT_EQ(p.fastSpeed, 4.f * p.normalspeed);
    EXPECT_EQ(face(p), "face_happy");
    eng::AudioSource* charge = p.charge.get();
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->clip.name, "charge");

    // The charge: from 1.7 s before the first angry phase at 5 s, standing still.
    h->runSeconds(3.2f);
    // The charge is due at 5 - 1.7 = 3.3 s. This check falls at about 3.2 s and the next, 0.3 s
    // later, at about 3.5 s, so the two enclose its beginning.
    EXPECT_FALSE(p.isChargeAnimationRuning);
    h->runSeconds(0.3f);
    ASSERT_TRUE(p.isChargeAnimationRuning);
    EXPECT_TRUE(charge->isPlaying());
    const eng::Vec3 held = at(p);
    // Brings the clock to about 4.8 s, still short of the angry phase at 5 s, so the hold is seen
    // over most of the charge.
    h->runSeconds(1.3f);
    EXPECT_EQ(at(p), held) << "holds still while charging";
    EXPECT_FALSE(p.isAngry);

    // The angry phase: fast, angry face, a burst of sparks.
    ASSERT_TRUE(h->runUntil([&] { return p.isAngry; }, 30));
    EXPECT_EQ(p.speed, p.fastSpeed);
    EXPECT_EQ(face(p), "face_angry");
    ASSERT_TRUE(p.effect);
    EXPECT_EQ(p.effect->name(), "ElectricBurst");
    EXPECT_GE(p.timeBtweenAngryPhaseCounter, 5.f); // the counter ran past 0 by one frame at most
    EXPECT_LE(p.timeBtweenAngryPhaseCounter, 8.f);
    const eng::Vec3 before = at(p);
    h->step(6);
    // Six frames are a tenth of a second. The straight-line distance equals the path travelled
    // only while the goo does not turn at an end in between.
    EXPECT_NEAR(eng::Vec3::distance(at(p), before), p.fastSpeed * 6.f / 60.f, 1e-3) << "moving again, four times as fast";

    // Calm again after its three seconds, until the next phase 6 to 8 s after this one began.
    h->runSeconds(3.f);
    EXPECT_FALSE(p.isAngry);
    EXPECT_EQ(p.speed, p.normalspeed);
    EXPECT_EQ(face(p), "face_happy");
    int framesToNext = 0;
    // The comma operator counts the frame first and then yields the condition, so the frame on
    // which the anger begins is included.
    ASSERT_TRUE(h->runUntil([&] { return ++framesToNext, p.isAngry; }, 60 * 6));
    // Adds up the time since the last phase began: the calm-down run of 3 s, the counted frames
    // and the six frames of the speed check. With 190 frames counted that is 3 + 3.17 + 0.1 = 6.27
    // s.
    const float sinceLast = 3.f + framesToNext / 60.f + 6.f / 60.f;
    EXPECT_GE(sinceLast, 6.f);
    EXPECT_LE(sinceLast, 8.1f);
}

TEST_F(PatrolGoo, PausingFreezesTheRoundAndTheAngryCycle) {
    auto& p = patrol(kEnd1);
    h->runSeconds(1.f);
    const eng::Vec3 where = at(p);
    const float toAngry = p.timeBtweenAngryPhaseCounter, angryLeft = p.angryPhaseTimeCounter;
    game::LevelState::current().gameIsPaused = true;
    h->runSeconds(6.f);
    EXPECT_EQ(at(p), where);
    EXPECT_EQ(p.timeBtweenAngryPhaseCounter, toAngry);
    EXPECT_EQ(p.angryPhaseTimeCounter, angryLeft);
    EXPECT_FALSE(p.isAngry);
    game::LevelState::current().gameIsPaused = false;
    h->step();
    EXPECT_LT(p.timeBtweenAngryPhaseCounter, toAngry);
}

namespace {
struct ContactCase {
    const char* tag;
    bool dies;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.tag; }
const ContactCase kContacts[] = {{"Bubbles", true}, {"Projectile", true}, {"Untagged", false}, {"Finish", false}};
} // namespace

class PatrolGooContact : public PatrolGoo, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(PatrolGooContact, OnlyAGooOrAProjectileKillsItAndLosesTheLevel) {
    auto& p = patrol(kEnd1);
    h->step();
    eng::GameObject& other = h->scene().createObject("Toucher");
    other.setTag(GetParam().tag);
    other.transform().setPosition({-3.f, 2.4f, 0.f});
    other.addComponent<eng::CircleCollider2D>().setTrigger(true);
    h->step(3);
    const bool dead = !p.getComponent<eng::SpriteRenderer>()->enabled();
    EXPECT_EQ(dead, GetParam().dies);
    EXPECT_EQ(game::LevelState::current().gameIsOver, GetParam().dies);
    EXPECT_EQ(gm().asLost, GetParam().dies);
    EXPECT_EQ(p.face->getComponent<eng::SpriteRenderer>()->enabled(), !GetParam().dies);
    EXPECT_EQ(p.getComponent<eng::CapsuleCollider2D>()->enabled(), !GetParam().dies);
    EXPECT_EQ(h->find("PatrolEnd") != nullptr, !GetParam().dies) << "the end markers go with it";
    if (GetParam().dies) {
        const eng::Vec3 where = at(p);
        h->runSeconds(1.f);
        EXPECT_EQ(at(p), where) << "the level is over: the round stops";
    }
}

// The tag becomes the test's name suffix. GoogleTest accepts only letters, digits and underscores
// there and wants no duplicates, so a new tag must keep to that.
INSTANTIATE_TEST_SUITE_P(Tags, PatrolGooContact, ::testing::ValuesIn(kContacts),
                         [](const auto& test) { return std::string(test.param.tag); });

TEST_F(PatrolGoo, DestroyingItRemovesItWithItsFaceButLeavesTheMarkers) {
    auto& p = patrol(kEnd1);
    h->step();
    p.DestorySelf();
    h->step();
    EXPECT_EQ(h->find("PatrolGoo"), nullptr);
    EXPECT_EQ(h->find("PatrolGoo/Face"), nullptr);
    // Unlike death by contact, DestorySelf leaves the end markers in the scene.
    EXPECT_NE(h->find("PatrolEnd"), nullptr);
}
