// Box2D's step timer, replaced so that a step reads no clock: a world that really steps
// reports a profile of zero. A replacement that the linker passed over shows here.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

TEST(Box2dTimer, ABusyWorldsStepProfileStaysZero) {
#ifndef PLINKORA_QUIET_BOX2D_TIMER
    GTEST_SKIP() << "built with Box2D's own step timer";
#endif
    b2World world({0.f, -9.81f});
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    b2Body* first = nullptr;
    for (int i = 0; i < 200; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(0.3f * static_cast<float>(i), 0.f);
        b2Body* body = world.CreateBody(&def);
        body->CreateFixture(&circle, 1.f);
        if (!first) first = body;
    }
    for (int i = 0; i < 50; ++i) world.Step(0.02f, 8, 3);
    ASSERT_LT(first->GetPosition().y, -1.f) << "the world really stepped";
    const b2Profile& profile = world.GetProfile();
    EXPECT_EQ(profile.step, 0.f);
    EXPECT_EQ(profile.collide, 0.f);
    EXPECT_EQ(profile.solve, 0.f);
    EXPECT_EQ(profile.solveInit, 0.f);
    EXPECT_EQ(profile.solveVelocity, 0.f);
    EXPECT_EQ(profile.solvePosition, 0.f);
    EXPECT_EQ(profile.broadphase, 0.f);
    EXPECT_EQ(profile.solveTOI, 0.f);
}
