// The portal and the props its goo carry: throwing on a timer, the push across the portal,
// matching skins, removal off screen, the delayed collider, and the camera shake.
#include "MoverFixture.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/level/LevelState.hpp"
#include "game/props/PortalScript.hpp"
#include "game/props/Shake.hpp"
#include "game/props/ignoreColliderAtStart.hpp"
#include "game/props/randomSkinGen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

using game::PortalScript;

namespace {
// Placed off the origin, so a position relative to the portal and one in world terms cannot pass
// for each other.
const eng::Vec3 kPortal{2.f, 0.f, 0.f};

class Portal : public MoverFixture {
protected:
    // The real portal, throwing from one fire point `offset` from its centre.
    PortalScript& portal(eng::Vec2 offset) {
        // Call this before the first step: replacing `firePoints` while no frame has run means
        // every timed throw uses the single point. `offset` is in world units, since the point is
        // placed by world position after being parented.
        eng::GameObject* p = eng::SceneManager::instantiate("Portal", kPortal);
        auto& script = *p->getComponent<PortalScript>();
        eng::GameObject& point = h->scene().createObject("OnlyFirePoint", p);
        point.transform().setPosition(kPortal + eng::Vec3(offset));
        script.firePoints = {&point};
        return script;
    }
    std::vector<eng::GameObject*> thrown() {
        std::vector<eng::GameObject*> goo;
        // The tag only narrows the search; an object counts as thrown goo when its name matches
        // too.
        for (eng::GameObject* g : h->scene().findAllWithTag("Bubbles"))
            if (g->name() == "SmallGoo") goo.push_back(g);
        return goo;
    }
};
} // namespace

TEST_F(Portal, TheFirstThrowComesAfterTwoToSixWholeSeconds) {
    std::set<float> firsts;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // gtest has already run SetUp() once; running it again gives each seed its own fresh
        // start. The seed has to be set before the portal draws its wait.
        SetUp();
        eng::Random::seed(seed);
        auto& p = portal({-1.f, 0.f});
        h->step();
        // A drawn wait of 4 reads about 3.983 after one step, so the frame is added back before
        // checking for a whole number.
        const float first = p.gooSpawnTimer + 1.f / 60.f; // its first frame already counted
        ASSERT_NEAR(first, std::round(first), 1e-4);
        ASSERT_GE(first, 2.f);
        ASSERT_LE(first, 6.f);
        firsts.insert(std::round(first));
        int frames = 0;
        // The comma expression counts a frame on each check, then tests for goo. Seven seconds
        // outlasts the longest wait of six, and the 0.05 s tolerance, three frames, absorbs the
        // step taken before counting began.
        ASSERT_TRUE(h->runUntil([&] { return ++frames, !thrown().empty(); }, 60 * 7));
        EXPECT_NEAR(frames / 60.f, first, 0.05f);
    }
    EXPECT_GE(firsts.size(), 3u) << "the wait varies";
}

TEST_F(Portal, ASingleFirePointThrowsEveryGooFromItPushedAcrossThePortal) {
    auto& p = portal({-1.f, 0.f});
    h->step();
    std::map<const eng::GameObject*, bool> checked;
    // Fourteen seconds leaves room for two waits of six seconds each.
    for (int frame = 0; frame < 60 * 14; ++frame) {
        h->step();
        for (eng::GameObject* goo : thrown()) {
            // Looking up a new goo inserts false, so each one is measured only in the frame it is
            // first seen, before it has flown on.
            if (checked[goo]) continue;
            checked[goo] = true;
            // Seen the frame it was made: at most one physics step from the fire point.
            const eng::Vec3 where = goo->transform().position();
            EXPECT_NEAR(where.y, 0.f, 1e-4);
            EXPECT_NEAR(where.x, kPortal.x - 1.f, p.force * 0.02f + 1e-3f);
            const eng::Vec2 v = goo->getComponent<eng::Rigidbody2D>()->velocity();
            EXPECT_NEAR(v.x, p.force, 1e-3) << "an impulse of `force` on a body of mass 1, towards the portal";
            EXPECT_NEAR(v.y, 0.f, 1e-3);
        }
    }
    EXPECT_GE(checked.size(), 2u);
}

TEST_F(Portal, AFirePointOnThePortalThrowsWithoutAPush) {
    auto& p = portal({0.f, 0.f});
    // Thrown by hand, so exactly one goo is expected: the timer needs at least two seconds. Fire
    // point and portal coincide, so the direction has no length and the velocity must come out as
    // exact zero.
    p.Shoot();
    h->step();
    ASSERT_EQ(thrown().size(), 1u);
    EXPECT_EQ(thrown()[0]->getComponent<eng::Rigidbody2D>()->velocity(), eng::Vec2(0.f, 0.f));
}

TEST_F(Portal, PausingStopsTheCountdownAndAnEndedLevelThrowsNoMore) {
    auto& p = portal({-1.f, 0.f});
    h->step();
    const float left = p.gooSpawnTimer;
    game::LevelState::current().gameIsPaused = true;
    h->runSeconds(8.f);
    EXPECT_EQ(p.gooSpawnTimer, left);
    EXPECT_TRUE(thrown().empty());
    game::LevelState::current().gameIsPaused = false;
    gm().GameOver();
    h->runSeconds(8.f);
    EXPECT_TRUE(thrown().empty());
}

class SmallGoo : public MoverFixture {};

TEST_F(SmallGoo, ThreeSkinsAlwaysComeWithTheirOwnFaces) {
    const std::vector<std::string> skins{"goo_green", "goo_blue", "goo_pink"};
    const std::vector<std::string> faces{"face_happy", "face_scared", "face_confused"};
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        eng::GameObject& goo = h->scene().createObject("Dressed");
        // Kept inactive while it is assembled, so the skin script does not wake before its arrays
        // and targets are filled.
        goo.setActive(false);
        auto& body = goo.addComponent<eng::SpriteRenderer>();
        eng::GameObject& faceObject = h->scene().createObject("Face", &goo);
        auto& face = faceObject.addComponent<eng::SpriteRenderer>();
        auto& skin = goo.addComponent<game::randomSkinGen>();
        for (size_t k = 0; k < skins.size(); ++k) {
            skin.skinsArray.push_back({skins[k]});
            skin.faceArray.push_back({faces[k]});
        }
        skin.body = &goo;
        skin.face = &faceObject;
        goo.setActive(true); // made: dressed now
        // An unknown sprite gives index 3, which the assertion stops before it can index past the
        // end of `faces`.
        const auto k = std::find(skins.begin(), skins.end(), body.sprite.name) - skins.begin();
        ASSERT_LT(k, 3) << body.sprite.name;
        EXPECT_EQ(face.sprite.name, faces[static_cast<size_t>(k)]);
        seen.insert(body.sprite.name);
    }
    // With three equally likely skins, 30 draws would miss one of them about once in 64,000 runs.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(SmallGoo, ItFliesThroughForHalfASecondThenTurnsSolidAndStops) {
    eng::GameObject* goo = eng::SceneManager::instantiate("SmallGoo", {-4.f, 0.f, 0.f});
    auto* body = goo->getComponent<eng::Rigidbody2D>();
    auto* capsule = goo->getComponent<eng::CapsuleCollider2D>();
    body->addImpulse({3.f, 0.f});
    // The two checks straddle the half second: 0.4 s is still in flight, 0.6 s is past the change.
    h->runSeconds(0.4f);
    EXPECT_FALSE(capsule->enabled());
    EXPECT_GT(body->velocity().x, 2.9f);
    h->runSeconds(0.2f);
    EXPECT_TRUE(capsule->enabled());
    EXPECT_EQ(body->velocity(), eng::Vec2(0.f, 0.f));
    EXPECT_FALSE(goo->getComponent<game::ignoreColliderAtStart>()->firstTimeEnable);
    EXPECT_TRUE(h->logContains("collider on, at rest"));
    const eng::Vec3 rest = goo->transform().position();
    h->runSeconds(1.f);
    EXPECT_EQ(goo->transform().position(), rest);
}

TEST_F(SmallGoo, WithItsColliderAlreadyOnItsMotionIsNeverStopped) {
    eng::GameObject* goo = eng::SceneManager::instantiate("SmallGoo", {-4.f, -3.f, 0.f});
    // Switched on before the first frame, so the script finds nothing to enable. `firstTimeEnable`
    // staying true shows that its one-time stop never ran, even at 1.5 s.
    goo->getComponent<eng::CapsuleCollider2D>()->setEnabled(true);
    auto* body = goo->getComponent<eng::Rigidbody2D>();
    body->addImpulse({1.f, 0.f});
    h->runSeconds(1.5f);
    EXPECT_NEAR(body->velocity().x, 1.f, 1e-3);
    EXPECT_TRUE(goo->getComponent<game::ignoreColliderAtStart>()->firstTimeEnable);
}

TEST_F(SmallGoo, OnceOffScreenItIsRemoved) {
    eng::GameObject* goo = eng::SceneManager::instantiate("SmallGoo", {0.f, -3.f, 0.f});
    // The handle turns false once the object is destroyed, whereas `goo` would dangle; the raw
    // pointer is not touched after the last steps.
    eng::Handle<eng::GameObject> watch(goo);
    // Surviving these frames on screen shows that the later removal comes from the move to x = 30.
    h->step(3);
    ASSERT_TRUE(watch);
    goo->transform().setPosition({30.f, -3.f, 0.f});
    h->step(3);
    EXPECT_FALSE(watch);
}

TEST_F(SmallGoo, TheCameraShakesOnItsTriggerWithARumbleAndSettlesBack) {
    eng::GameObject* cam = eng::SceneManager::instantiate("CameraShake", {0.f, 0.f, -10.f});
    auto* anim = cam->getComponent<eng::Animator>();
    h->step(2);
    EXPECT_EQ(anim->currentStateName(), "idle");
    cam->getComponent<game::Shake>()->CamShake();
    // Six frames, 0.1 s, land inside the shake; the further second below lets it finish. The final
    // position is compared exactly, so a shake that left any drift behind would fail.
    h->step(6);
    EXPECT_EQ(anim->currentStateName(), "shake");
    EXPECT_NE(cam->transform().position(), eng::Vec3(0.f, 0.f, -10.f)) << "shaking";
    EXPECT_TRUE(cam->getComponent<eng::AudioSource>()->isPlaying());
    h->runSeconds(1.f);
    EXPECT_EQ(anim->currentStateName(), "idle");
    EXPECT_EQ(cam->transform().position(), eng::Vec3(0.f, 0.f, -10.f));
}
