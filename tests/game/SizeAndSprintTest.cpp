// Goo that swell while a finger is held, swell by themselves every period, die on contact
// without being dragged, or run toward a sliding finger.
#include "LevelFixture.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/controls/SizeIncreaseOnTouchScript.hpp"
#include "game/controls/SprintToTouch.hpp"
#include "game/controls/sizeChangeSupportScript.hpp"
#include "game/controls/sizeIncreaseScript.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/RandomPatrol.hpp"

#include <cmath>

namespace {
// Far from the warm-up level's two goo, so touches land on empty ground.
constexpr eng::Vec2 kAt{0.f, 2.f};
// Five units below the goo, so a goo that reacts to this finger does so without being touched
// itself.
constexpr eng::Vec2 kFinger{0.f, -3.f};

class SizeAndSprint : public LevelFixture {
protected:
    void SetUp() override { start("Level1"); }
    void TearDown() override {
        game::LevelState::current().gameIsPaused = false;
        eng::Time::setTimeScale(1.f);
    }

    eng::GameObject& spawn(const std::string& prefab, eng::Vec2 at = kAt) {
        eng::GameObject* o = eng::SceneManager::instantiate(prefab, {at.x, at.y, 0.f});
        EXPECT_NE(o, nullptr);
        return *o;
    }
    // The swelling goo, still in place: its patrol box is the point it stands on.
    game::SizeIncreaseOnTouchScript& puff(float sizeIncrease) {
        eng::GameObject& o = spawn("PuffGoo");
        auto* patrol = o.getComponent<game::RandomPatrol>();
        patrol->minX = patrol->maxX = kAt.x;
        patrol->minY = patrol->maxY = kAt.y;
        auto* swelling = o.getComponent<game::SizeIncreaseOnTouchScript>();
        // Set before the first frame below, so the goo already starts with the tested rate.
        swelling->sizeIncrease = sizeIncrease;
        h->step(); // it starts
        return *swelling;
    }
    static float scaleX(const eng::Component& c) { return c.transform().localScale().x; }
    static std::string spriteOf(eng::GameObject& o) { return o.getComponent<eng::SpriteRenderer>()->sprite.name; }
    static bool swellSounds(game::SizeIncreaseOnTouchScript& s) { return s.expandSound->isPlaying(); }
};
} // namespace

TEST_F(SizeAndSprint, HoldingAFingerDownSwellsTheGooLinearlyWithoutLimit) {
    struct Case {
        float sizeIncrease;
        float seconds;
    } cases[] = {{1.f, 2.f}, {10.f, 2.f}, {20.f, 6.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("sizeIncrease " + std::to_string(c.sizeIncrease));
        auto& goo = puff(c.sizeIncrease);
        const eng::Vec3 before = goo.transform().localScale();
        h->press(kFinger);
        h->runSeconds(c.seconds);
        const eng::Vec3 after = goo.transform().localScale();
        // The growth is a hundredth of sizeIncrease per second: 10 held for 2 s adds 0.2 to the
        // scale, and 20 held for 6 s adds 1.2. The 3% tolerance grows with it, giving 0.006 and
        // 0.036.
        const float expected = c.sizeIncrease * 0.01f * c.seconds;
        EXPECT_NEAR(after.x - before.x, expected, expected * 0.03f);
        EXPECT_NEAR(after.y - before.y, expected, expected * 0.03f);
        EXPECT_FLOAT_EQ(after.z, before.z) << "depth is left alone";
        h->release(kFinger);
        h->step();
        const float kept = scaleX(goo);
        h->runSeconds(1.f);
        EXPECT_FLOAT_EQ(scaleX(goo), kept) << "a lifted finger keeps the new size";
        // The next case presses the finger again, and a goo left over from this one would swell
        // along with it.
        eng::SceneManager::destroy(&goo.gameObject());
        h->step();
    }
}

TEST_F(SizeAndSprint, ATouchAnywhereMakesTheGooStrainAndHaltUntilItEnds) {
    auto& goo = puff(10.f);
    eng::GameObject& face = *goo.face;
    auto* patrol = goo.randomPatrolScript.get();
    ASSERT_NE(patrol, nullptr);
    EXPECT_EQ(goo.happyFace.name, "face_happy");
    EXPECT_EQ(goo.happyGoo.name, "goo_puff");

    h->press(kFinger);
    h->step();
    EXPECT_TRUE(goo.isTouchingScreen);
    EXPECT_EQ(spriteOf(face), "face_scared") << "the player's own goo strains; it never turns into a threat";
    EXPECT_EQ(spriteOf(goo.gameObject()), "goo_puff");
    EXPECT_TRUE(patrol->StopMoving);
    EXPECT_TRUE(swellSounds(goo));

    h->release(kFinger);
    h->step();
    EXPECT_FALSE(goo.isTouchingScreen);
    EXPECT_EQ(spriteOf(face), "face_happy");
    EXPECT_EQ(spriteOf(goo.gameObject()), "goo_puff");
    EXPECT_FALSE(patrol->StopMoving);
    EXPECT_FALSE(swellSounds(goo));
}

TEST_F(SizeAndSprint, APauseSilencesTheSwellingAndAHeldFingerSwellsAgainAfterIt) {
    auto& goo = puff(10.f);
    h->press(kFinger);
    h->runSeconds(0.5f);
    ASSERT_TRUE(swellSounds(goo));
    game::LevelState::current().gameIsPaused = true;
    eng::Time::setTimeScale(0.f);
    h->step();
    EXPECT_FALSE(swellSounds(goo)) << "paused, the sound stops";
    const float paused = scaleX(goo);
    h->runSeconds(1.f);
    EXPECT_FLOAT_EQ(scaleX(goo), paused) << "and the goo does not grow";
    game::LevelState::current().gameIsPaused = false;
    eng::Time::setTimeScale(1.f);
    h->runSeconds(1.f);
    EXPECT_TRUE(goo.isTouchingScreen);
    EXPECT_NEAR(scaleX(goo) - paused, 0.1f, 0.005f) << "the finger is still down: it grows on";
}

TEST_F(SizeAndSprint, ATouchBegunAtAnotherTimeScaleIsIgnored) {
    auto& goo = puff(10.f);
    const float before = scaleX(goo);
    eng::Time::setTimeScale(0.5f);
    // What matters is the scale at the moment the finger goes down. The touch in the pause test
    // began at normal speed and outlived a spell at zero, while this one is not taken up at all.
    h->press(kFinger);
    h->runSeconds(1.f);
    h->release(kFinger);
    h->step();
    EXPECT_FALSE(goo.isTouchingScreen);
    EXPECT_EQ(spriteOf(*goo.face), "face_happy");
    EXPECT_FLOAT_EQ(scaleX(goo), before);
}

TEST_F(SizeAndSprint, ACancelledTouchLeavesTheGooTouchedUntilATouchEnds) {
    auto& goo = puff(10.f);
    h->press(kFinger);
    h->step();
    // A cancelled touch reports no ended phase, and the goo lets go only on an ended one.
    eng::Input::canceled();
    h->step();
    EXPECT_TRUE(goo.isTouchingScreen) << "no ended phase: still touched";
    const float grown = scaleX(goo);
    h->runSeconds(1.f);
    EXPECT_GT(scaleX(goo), grown) << "and still swelling";
    h->tap(kFinger);
    EXPECT_FALSE(goo.isTouchingScreen) << "the next touch that ends calms it";
}

TEST_F(SizeAndSprint, ASwollenGooIsABiggerTarget) {
    auto& goo = puff(50.f);
    auto* capsule = goo.gameObject().getComponent<eng::CapsuleCollider2D>();
    const eng::Vec2 before = capsule->bounds().size();
    h->press(kFinger);
    h->runSeconds(2.f); // scale 1 → 2
    h->release(kFinger);
    h->step();
    // The bounds are compared with the scale actually reached, not with 2, so the looser tolerance
    // of the swelling does not leak into the tighter one of the collider.
    const float scale = scaleX(goo);
    EXPECT_NEAR(scale, 2.f, 0.05f);
    EXPECT_NEAR(capsule->bounds().size().x, before.x * scale, 0.02f);
    EXPECT_NEAR(capsule->bounds().size().y, before.y * scale, 0.02f);
}

TEST_F(SizeAndSprint, APeriodicGooSwellsOnlyInTheLastSecondOfEachPeriodAndNeverPastItsTarget) {
    struct Window {
        float from, to; // seconds since the goo started
        bool grows;
    };
    // Growth belongs to the last second of a period: from 3 to 4 s for a period of 4, from 1 to 2
    // s and 3 to 4 s for a period of 2. The windows stop short of these edges, so frames close to
    // a change are not judged.
    struct Case {
        float period;
        std::vector<Window> windows;
    } cases[] = {
        {4.f, {{0.1f, 2.95f, false}, {3.05f, 3.95f, true}, {4.1f, 6.9f, false}}},
        {2.f, {{0.1f, 0.95f, false}, {1.05f, 1.95f, true}, {2.1f, 2.95f, false}, {3.1f, 3.95f, true}}},
        {0.5f, {{0.05f, 4.f, true}}}, // a period of a second or less: it grows on every step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("period " + std::to_string(c.period));
        eng::GameObject& o = spawn("BloatGoo", {-1.f, 2.f});
        auto* swell = o.getComponent<game::sizeIncreaseScript>();
        swell->timeBtweenSizeIncrease = c.period;
        // With a starting scale of 1 the target becomes 101, far enough off to leave room for
        // growth in all the windows.
        swell->sizeIncrease = 100.f;
        h->step();
        const double started = eng::Time::time();
        ASSERT_FLOAT_EQ(swell->newScale.x, 1.f + 100.f) << "the starting scale and the growth, fixed";
        std::vector<int> framesIn(c.windows.size()), grewIn(c.windows.size());
        float last = o.transform().localScale().x;
        // Seven seconds take in the latest window, which ends at 6.9 s.
        while (eng::Time::time() - started < 7.f) {
            h->step();
            const float t = static_cast<float>(eng::Time::time() - started);
            const float now = o.transform().localScale().x;
            EXPECT_LE(now, swell->newScale.x) << "never past the target";
            for (size_t w = 0; w < c.windows.size(); ++w) {
                if (t < c.windows[w].from || t > c.windows[w].to) continue;
                ++framesIn[w];
                // The comparison adds 1 for a frame on which the goo grew and 0 otherwise.
                grewIn[w] += now > last;
            }
            // Updated on all frames, also those outside the windows, so growth is always measured
            // against the frame just before.
            last = now;
        }
        for (size_t w = 0; w < c.windows.size(); ++w) {
            SCOPED_TRACE("from " + std::to_string(c.windows[w].from) + " s");
            // Five frames in six hold a physics step at 60 frames a second.
            if (c.windows[w].grows) EXPECT_GE(grewIn[w], framesIn[w] * 3 / 4);
            else EXPECT_EQ(grewIn[w], 0);
        }
        eng::SceneManager::destroy(&o);
        h->step();
    }
}

TEST_F(SizeAndSprint, OnlyAGooOrAProjectilePopsASwellingGoo) {
    struct Case {
        const char* tag;
        bool dies;
    } cases[] = {{"Bubbles", true}, {"Projectile", true}, {"Marker", false}, {"Untagged", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        start("Level1");
        auto& goo = puff(1.f);
        eng::Log::clear();
        eng::GameObject& other = h->scene().createObject("Other");
        other.setTag(c.tag);
        other.transform().setPosition({kAt.x + 0.3f, kAt.y, 0.f});
        other.addComponent<eng::CircleCollider2D>().setTrigger(true);
        h->step(3);
        EXPECT_TRUE(eng::Log::contains("HIT HITHIT")) << "every contact is logged";
        EXPECT_EQ(game::LevelState::current().gameIsOver, c.dies);
        EXPECT_EQ(goo.gameObject().getComponent<eng::CapsuleCollider2D>()->enabled(), !c.dies);
        EXPECT_EQ(goo.gameObject().getComponent<eng::SpriteRenderer>()->enabled(), !c.dies);
        EXPECT_EQ(goo.face->getComponent<eng::SpriteRenderer>()->enabled(), !c.dies);
    }
}

TEST_F(SizeAndSprint, ASprinterRunsTowardASlidingFingerAtItsSpeedOnly) {
    eng::GameObject& sprinter = spawn("SprintGoo", {-4.f, 2.f});
    auto* sprint = sprinter.getComponent<game::SprintToTouch>();
    sprint->speed = 5.f;
    h->step();
    auto x = [&] { return sprinter.transform().position().x; };

    h->press({4.f, 2.f});
    h->step(); // the began phase: one step toward the finger, if a physics step ran
    const float afterPress = x();
    // One physics step covers 5 × 0.02 = 0.1, so the bound allows two of them plus a little
    // rounding.
    EXPECT_LE(afterPress - -4.f, 5.f * 0.02f * 2 + 1e-4f);
    h->step(30);
    EXPECT_FLOAT_EQ(x(), afterPress) << "a finger held still moves nothing";

    float before = x();
    for (int i = 0; i < 30; ++i) {
        // Swinging between 4.00 and 4.01 makes the finger move on each frame while its target
        // stays practically in place, well to the right of the goo.
        h->move({4.f + 0.01f * static_cast<float>(i % 2), 2.f});
        h->step();
    }
    const float moved = x() - before;
    EXPECT_GT(moved, 0.5f) << "a sliding finger pulls it along";
    // Half a second at speed 5 is 2.5. The extra 0.11 covers one more physics step of 0.1 falling
    // inside the 30 frames.
    EXPECT_LE(moved, 5.f * 30.f / 60.f + 0.11f) << "at no more than its speed";
    EXPECT_NEAR(sprinter.transform().position().y, 2.f, 1e-4f);
    h->release({4.f, 2.f});
    h->step();

    // A touch that begins on the goo itself does not move it on that step.
    before = x();
    // Pressed 0.3 to the right of the centre, still on the goo's body. Without the exception for
    // its own touch it could take a step toward the finger.
    h->press({x() + 0.3f, 2.f});
    h->step();
    EXPECT_FLOAT_EQ(x(), before);
}
