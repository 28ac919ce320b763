// How a level ends on screen: a loss holds in slow motion with the popped goo, its splat and
// the killer still drawn before the game-over panel slides in; a win celebrates before its
// panel; a shake moves the camera unless the player reduced motion or quality.
#include "LevelFixture.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/QualitySettings.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/bosses/BlackHoleBossBehavior.hpp"
#include "game/level/Data.hpp"
#include "game/level/LevelState.hpp"
#include "game/play/PopSplat.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using game::Data;

namespace {
// Left alone, a rock from one of level 3's droppers pops a goo within a few seconds.
constexpr const char* kDroppers = "Level3";

class LevelOutcome : public LevelFixture {
protected:
    bool panelOpening(const char* panel) {
        auto* animator = h->find(panel)->getComponent<eng::Animator>();
        return !animator->isInState("hidden");
    }
    // The splat of the goo that popped, when there is one.
    game::PopSplat* splat() {
        const auto splats = h->scene().findObjectsOfType<game::PopSplat>();
        return splats.empty() ? nullptr : splats.front();
    }
    // A projectile still drawn within reach of the splat: what popped the goo.
    bool killerDrawn() {
        const eng::Vec3 at = splat()->transform().position();
        for (eng::GameObject* piece : h->scene().findAllWithTag("Projectile"))
            if (auto* sprite = piece->getComponent<eng::SpriteRenderer>();
                sprite && sprite->enabled() && (piece->transform().position() - at).length() < 1.6f)
                return true;
        return false;
    }
    void loseToTheDroppers(const std::vector<eng::StoreEntry>& seeded = {}) {
        start(kDroppers, seeded);
        ASSERT_TRUE(h->runUntil([&] { return gm().asLost; }, 60 * 25)) << "the droppers pop a goo";
    }
};
} // namespace

TEST_F(LevelOutcome, ALossKeepsTheKillerAndThePoppedGooDrawnForHalfASecondBeforeThePanel) {
    loseToTheDroppers();
    ASSERT_NE(splat(), nullptr);
    ASSERT_TRUE(splat()->body);
    EXPECT_EQ(splat()->body->sprite.name.rfind("goo_", 0), 0u) << "the splat wears the popped goo's own body";
    EXPECT_GE(splat()->body->size.x, 1.5f) << "at least as wide as the goo";
    EXPECT_LT(eng::Time::timeScale(), 0.5f) << "the moment plays in slow motion";
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_FALSE(panelOpening("Canvas/GameOverPanel"));
        EXPECT_TRUE(splat()->body->enabled());
        EXPECT_TRUE(killerDrawn());
        h->step();
    }
    EXPECT_TRUE(h->runUntil([&] { return panelOpening("Canvas/GameOverPanel"); }, 30)) << "then the panel opens";
    EXPECT_EQ(eng::Time::timeScale(), 1.f) << "at full pace again";
}

TEST_F(LevelOutcome, AWinCelebratesForHalfASecondBeforeItsPanel) {
    start("Level1");
    ASSERT_TRUE(h->runUntil([&] { return gm().winGotCalled; }, 60 * 20));
    EXPECT_TRUE(game::LevelState::current().gameIsOver) << "nothing moves through the celebration";
    EXPECT_FALSE(h->scene().findObjectsOfType<eng::ParticleEffect>().empty()) << "confetti";
    h->runSeconds(0.45f);
    EXPECT_FALSE(panelOpening("Canvas/GameWinPanel"));
    h->runSeconds(0.1f);
    EXPECT_TRUE(panelOpening("Canvas/GameWinPanel"));
}

TEST_F(LevelOutcome, ALossShakesTheCameraUnlessMotionOrQualityIsReduced) {
    struct Case {
        const char* name;
        std::vector<eng::StoreEntry> seeded;
        int quality;
        bool shakes;
    };
    const Case cases[] = {
        {"full motion", {}, eng::QualitySettings::kFull, true},
        {"reduce motion", {{Data::Key::reduceMotion, 1}}, eng::QualitySettings::kFull, false},
        {"reduced quality", {}, eng::QualitySettings::kReduced, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::QualitySettings::setLevel(c.quality);
        loseToTheDroppers(c.seeded);
        const eng::Vec3 rest = h->find("Main Camera")->transform().position();
        float furthest = 0.f;
        for (int frame = 0; frame < 30; ++frame) {
            h->step();
            furthest = std::max(furthest, (h->find("Main Camera")->transform().position() - rest).length());
        }
        if (c.shakes) EXPECT_GT(furthest, 0.05f);
        else EXPECT_EQ(furthest, 0.f);
        h->runSeconds(1.f);
        EXPECT_EQ(h->find("Main Camera")->transform().position(), rest) << "the camera comes back to rest";
    }
    eng::QualitySettings::setLevel(eng::QualitySettings::kFull);
}

// The loss panel shows the goo the player lost, in its own colour: whichever goo a rock
// popped, the goo the hole swallowed, or, when the boss outlasted the clock and no goo went,
// the level's own first goo.
TEST_F(LevelOutcome, TheLossPanelShowsTheGooThatWasLost) {
    enum class Loss { Rock, Hole, Clock };
    const struct {
        const char* level;
        const char* goo;    // the goo lost, or the level's first goo when none is
        const char* sprite; // its body, given to it for the case
        Loss how;
    } cases[] = {
        {"Level12", "GooC", "goo_pink", Loss::Rock},
        {"Level12", "GooD", "goo_yellow", Loss::Rock},
        {"Level60", "GooEast/Goo", "goo_orange", Loss::Hole},
        {"Level30", "GooLeft", "goo_purple", Loss::Clock},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + c.goo);
        start(c.level);
        eng::GameObject& goo = *h->find(c.goo);
        goo.getComponent<eng::SpriteRenderer>()->sprite = {c.sprite};
        if (c.how == Loss::Rock) eng::SceneManager::instantiate("FallingHazard", goo.transform().position());
        if (c.how == Loss::Hole) {
            auto& hole = *h->find("BlackHole/Hole")->getComponent<game::BlackHoleBossBehavior>();
            hole.health = hole.trueHealth = 0.9f; // one goo more fills it
            goo.transform().setPosition(h->find("BlackHole/Hole")->transform().position());
        }
        if (c.how == Loss::Clock) gm().timer = 0.5f;
        ASSERT_TRUE(h->runUntil([&] { return shown("Canvas/GameOverPanel"); }, 60 * 5));
        EXPECT_EQ(h->find("Canvas/GameOverPanel/Card/Goo")->getComponent<eng::Image>()->sprite.name, c.sprite);
    }
}
