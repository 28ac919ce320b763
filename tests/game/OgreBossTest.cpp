// The ogre's fight, piece by piece: its health bar, its projectiles.
#include "LevelFixture.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/hazards/HealthBarScript.hpp"
#include "game/hazards/IronManProjectileBehaviourScript.hpp"

#include <gtest/gtest.h>

using game::HealthBarScript;

namespace {
const eng::Vec2 kLevel1Goo{-4.5f, -1.2f};

class OgreParts : public LevelFixture {
protected:
    void SetUp() override { start("Level1"); }
    eng::GameObject& spawn(const std::string& prefab, eng::Vec3 at, float angle = 0.f) {
        eng::GameObject* o = eng::SceneManager::instantiate(prefab, at, {0.f, 0.f, angle});
        if (!o) throw std::runtime_error("no prefab " + prefab);
        return *o;
    }
    eng::GameObject* named(const std::string& name) {
        for (auto* root : h->scene().roots())
            if (root->name() == name && !root->destroyed()) return root;
        return nullptr;
    }
    int count(const std::string& name) {
        int n = 0;
        for (auto* root : h->scene().roots()) n += root->name() == name && !root->destroyed();
        return n;
    }
};
} // namespace

TEST_F(OgreParts, TheHealthBarStretchesItsBarAndColoursItsSprite) {
    eng::GameObject& barObject = spawn("BossHealthBar", {0.f, 3.f, 0.f});
    auto& bar = *barObject.getComponent<HealthBarScript>();
    ASSERT_TRUE(bar.bar) << "the child Bar is found when the bar is created";
    auto* sprite = barObject.findChild("Bar/BarSprite")->getComponent<eng::SpriteRenderer>();
    const struct {
        float size;
        eng::Color color;
    } cases[] = {{1.f, HealthBarScript::kGreen}, {0.6f, HealthBarScript::kYellow}, {0.2f, HealthBarScript::kRed}, {0.f, HealthBarScript::kRed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        bar.SetSize(c.size);
        bar.SetColor(c.color);
        EXPECT_EQ(bar.bar->transform().localScale(), (eng::Vec3{c.size, 1.f, 0.f}));
        EXPECT_EQ(sprite->color, c.color);
        // The bar shrinks toward its left end, which stays put.
        const eng::Vec3 left = sprite->transform().position() - eng::Vec3{sprite->drawnSize().x / 2.f, 0.f, 0.f};
        EXPECT_NEAR(left.x, barObject.findChild("Bar")->transform().position().x, 1e-4);
        EXPECT_NEAR(sprite->drawnSize().x, 3.94f * c.size, 1e-4);
    }
}

TEST_F(OgreParts, AnOgreProjectileFliesAlongItsOwnDownDirection) {
    const struct {
        float angle;
        eng::Vec2 direction;
    } cases[] = {{0.f, {0.f, -1.f}}, {90.f, {1.f, 0.f}}, {180.f, {0.f, 1.f}}, {-90.f, {-1.f, 0.f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        eng::GameObject& bomb = spawn("OgreBomb", {0.f, 2.f, 0.f}, c.angle);
        const float speed = bomb.getComponent<game::IronManProjectileBehaviourScript>()->speed;
        ASSERT_GT(speed, 0.f);
        h->step();
        const eng::Vec3 from = bomb.transform().position();
        h->step(30);
        const eng::Vec2 moved = (bomb.transform().position() - from).xy();
        EXPECT_NEAR(moved.x, c.direction.x * speed * 0.5f, 1e-3);
        EXPECT_NEAR(moved.y, c.direction.y * speed * 0.5f, 1e-3);
        eng::SceneManager::destroy(&bomb);
    }
}

TEST_F(OgreParts, AProjectileStandsStillWhileGameTimeDoes) {
    eng::GameObject& bomb = spawn("OgreBomb", {0.f, 2.f, 0.f});
    h->step();
    eng::Time::setTimeScale(0.f);
    const eng::Vec3 from = bomb.transform().position();
    h->step(30);
    EXPECT_EQ(bomb.transform().position(), from);
}

TEST_F(OgreParts, AProjectileOnATargetMarkBurstsAtTheMarksCentreAndTakesTheMarkAway) {
    eng::GameObject& mark = spawn("TargetMark", {5.f, 0.f, 0.f});
    // A mark whose collider sits off its position: the burst is at the collider's centre.
    mark.getComponent<eng::CircleCollider2D>()->setOffset({0.f, 0.4f});
    spawn("OgreBomb", {5.f, 2.f, 0.f});
    ASSERT_TRUE(h->runUntil([&] { return count("BombBurst") == 1; }, 60));
    eng::GameObject* burst = named("BombBurst");
    EXPECT_NEAR(burst->transform().position().x, 5.f, 1e-4);
    EXPECT_NEAR(burst->transform().position().y, 0.4f, 1e-4);
    h->step();
    EXPECT_EQ(count("TargetMark"), 0) << "the mark is gone";
    EXPECT_EQ(count("OgreBomb"), 0) << "the projectile is gone";
    EXPECT_EQ(count("BombHit"), 0);
    EXPECT_FALSE(gameOverShown());
}

TEST_F(OgreParts, AProjectileOnAGooBurstsWithTheHitEffectAndTheGooDies) {
    spawn("OgreBomb", {kLevel1Goo.x, kLevel1Goo.y + 2.f, 0.f});
    ASSERT_TRUE(h->runUntil([&] { return count("BombHit") == 1; }, 60));
    EXPECT_NEAR(named("BombHit")->transform().position().x, kLevel1Goo.x, 1e-4);
    EXPECT_EQ(count("BombBurst"), 0);
    h->step();
    EXPECT_EQ(count("OgreBomb"), 0);
    ASSERT_TRUE(h->runUntil([&] { return gameOverShown(); }, 60)) << "the goo died of the contact";
}

TEST_F(OgreParts, AProjectileTouchingTwoMarksAtOnceBurstsOnceAndTakesOneMark) {
    spawn("TargetMark", {-6.f, 0.f, 0.f});
    spawn("TargetMark", {-6.f, 0.f, 0.f});
    spawn("OgreBomb", {-6.f, 2.f, 0.f});
    ASSERT_TRUE(h->runUntil([&] { return count("BombBurst") > 0; }, 60));
    h->step();
    EXPECT_EQ(count("BombBurst"), 1);
    EXPECT_EQ(count("TargetMark"), 1);
}

TEST_F(OgreParts, AProjectileIgnoresWhatIsNeitherMarkNorGoo) {
    eng::GameObject& other = spawn("TargetMark", {6.f, 0.f, 0.f});
    other.setTag("Untagged");
    eng::GameObject& bomb = spawn("OgreBomb", {6.f, 2.f, 0.f});
    h->step(60);
    EXPECT_EQ(count("TargetMark"), 1);
    EXPECT_LT(bomb.transform().position().y, -0.5f) << "it flew on through";
    EXPECT_EQ(count("BombBurst") + count("BombHit"), 0);
}
