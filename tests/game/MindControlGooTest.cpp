// The mind-control goo of the real "Level57": its calm and angry phases, its pull, and the
// lines it writes when it starts; the level opens with a pop-up that explains the pull.
#include "LevelFixture.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/enemies/MindControlGoo.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/RandomPatrol.hpp"

#include <gtest/gtest.h>

#include <string>

using game::MindControlGoo;

namespace {
class MindGoo : public LevelFixture {
protected:
    void SetUp() override { start("Level57"); }
    eng::GameObject& puller() { return *h->find("Puller"); }
    MindControlGoo& mind() { return *puller().getComponent<MindControlGoo>(); }
    std::string face() { return mind().face->getComponent<eng::SpriteRenderer>()->sprite.name; }
    // Runs on to `seconds` of play: the puller, like the level's 30-second clock, waits
    // while the opening pop-up shows, and a moment of play has passed since it closed.
    void playUntil(float seconds) { h->runSeconds(seconds - (30.f - gm().timer)); }
};
} // namespace

TEST_F(MindGoo, WritesTheIdentityOfEveryGooItWillPullWhenItStarts) {
    ASSERT_EQ(mind().goos.size(), 4u) << "three goo and the puller itself";
    for (const auto& goo : mind().goos) EXPECT_TRUE(h->logContains("ID: " + std::to_string(goo->instanceId())));
    EXPECT_EQ(mind().randomPatrolScript.get(), puller().getComponent<game::RandomPatrol>());
    EXPECT_EQ(mind().happyFace.name, "jelly_face_smirk") << "a threat never wears the player's smile";
    EXPECT_EQ(puller().getComponent<eng::SpriteRenderer>()->sprite.name, "goo_mind") << "nor the player's colours";
}

TEST_F(MindGoo, FirstPullsFourSecondsInForTwoSecondsStandingStillThenEverySevenOrEight) {
    playUntil(3.9f);
    EXPECT_FALSE(mind().isAngry);
    h->runSeconds(0.2f);
    ASSERT_TRUE(mind().isAngry);
    EXPECT_EQ(face(), "face_angry");
    EXPECT_TRUE(puller().getComponent<game::RandomPatrol>()->StopMoving) << "it stands still while it pulls";
    EXPECT_TRUE(puller().getComponent<eng::AudioSource>()->isPlaying());
    EXPECT_NE(mind().pe, nullptr);
    const float next = mind().timeBtweenMindControl;
    EXPECT_TRUE(next > 6.7f && next <= 8.f) << next;
    const eng::Vec3 at = puller().transform().position();
    h->runSeconds(1.8f);
    EXPECT_TRUE(mind().isAngry);
    EXPECT_EQ(puller().transform().position(), at);
    h->runSeconds(0.2f);
    EXPECT_FALSE(mind().isAngry) << "two seconds of pull";
    EXPECT_EQ(face(), "jelly_face_smirk");
    EXPECT_FALSE(puller().getComponent<game::RandomPatrol>()->StopMoving);
    EXPECT_FALSE(puller().getComponent<eng::AudioSource>()->isPlaying());
    EXPECT_EQ(roots("MindControlGooRing"), 0);
}

TEST_F(MindGoo, PullsEachGooTwoStepsOfItsForceAPhysicsStepTowardsItself) {
    playUntil(4.05f);
    ASSERT_TRUE(mind().isAngry);
    eng::GameObject& goo = *h->find("GooWest");
    const eng::Vec3 from = goo.transform().position();
    const eng::Vec3 centre = puller().transform().position();
    h->runSeconds(0.5f); // 25 physics steps
    const float moved = (goo.transform().position() - from).length();
    EXPECT_NEAR(moved, 2.f * mind().pullForce * 0.5f, 0.03f);
    EXPECT_LT((goo.transform().position() - centre).length(), (from - centre).length()) << "towards the puller";
    EXPECT_EQ(goo.transform().position().z, from.z) << "at its own depth";
}

TEST_F(MindGoo, StandsStillWhilePausedAndDropsItsEffectWhenTheLevelEnds) {
    playUntil(4.05f);
    ASSERT_TRUE(mind().isAngry);
    game::LevelState::current().gameIsPaused = true;
    const float left = mind().MindControlPhaseTime;
    const eng::Vec3 goo = h->find("GooWest")->transform().position();
    h->runSeconds(0.5f);
    EXPECT_EQ(mind().MindControlPhaseTime, left);
    EXPECT_EQ(h->find("GooWest")->transform().position(), goo);
    game::LevelState::current().gameIsPaused = false;
    gm().GameOver();
    // The puller reads the ending on its next physics step; a loss plays in slow motion, so
    // that comes only every few frames.
    h->step(8);
    EXPECT_EQ(mind().pe, nullptr) << "the effect goes when the level is over";
    EXPECT_FALSE(puller().getComponent<eng::AudioSource>()->isPlaying());
}
