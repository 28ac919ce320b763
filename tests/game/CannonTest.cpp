// The cannon and the small projectile behaviours of cannon levels.
#include "LevelFixture.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "game/controls/ShootingSpotRorationScript.hpp"

#include <gtest/gtest.h>

#include <cmath>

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
        EXPECT_NEAR(onCircle(head.transform().rotationZ()), onCircle(c.expected), 1e-3);
        eng::SceneManager::destroy(&head);
        eng::SceneManager::destroy(&target);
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
    EXPECT_LT(head.transform().rotationZ(), 40.f) << "it turns once it has one";
    eng::SceneManager::destroy(&target);
    h->step();
    const float stopped = head.transform().rotationZ();
    h->step(10);
    EXPECT_FLOAT_EQ(head.transform().rotationZ(), stopped) << "a target that is gone leaves it where it is";
}
