/*
 * Compares RoundCore's overlap answer with Box2D's own b2TestOverlap over random placements of a
 * capsule and a circle. b2Distance screens each placement first, and a box must give no RoundCore
 * at all.
 */
#include "engine/physics/RoundCore.hpp"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <random>

namespace {
// A capsule piece as the shape builder makes it: a thin sliver rounded by its radius.
b2PolygonShape capsulePiece(float half, float radius) {
    b2PolygonShape p;
    const float sliver = b2_linearSlop;
    const float end = half + sliver;
    b2Vec2 corners[4] = {{-sliver, -end}, {sliver, -end}, {sliver, end}, {-sliver, end}};
    p.Set(corners, 4);
    // The radius gives up the sliver's half width so the outline keeps the asked size: with slop
    // 0.005, half 0.35 and radius 0.6, the side lies at 0.005 + 0.595 = 0.6 and the tip at 0.355 +
    // 0.595 = 0.95.
    p.m_radius = radius - sliver;
    return p;
}
} // namespace

TEST(RoundCore, AgreesWithTheGeneralConvexTestForCapsulesAndCircles) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-2.f, 2.f), angle(-3.14f, 3.14f);
    b2PolygonShape capsule = capsulePiece(0.35f, 0.6f);
    b2CircleShape circle;
    circle.m_radius = 0.34f;
    const b2Shape* shapes[] = {&capsule, &circle};
    int checked = 0;
    for (int i = 0; i < 4000; ++i) {
        // Four rounds cover both orders of both shapes: i = 1 pairs circle with capsule, i = 2
        // capsule with circle.
        const b2Shape& first = *shapes[i % 2];
        const b2Shape& second = *shapes[(i / 2) % 2];
        b2Transform xa({place(random), place(random)}, b2Rot(angle(random)));
        b2Transform xb({place(random), place(random)}, b2Rot(angle(random)));
        // Leave out placements right at the touching distance, where rounding decides.
        b2DistanceInput in;
        in.proxyA.Set(&first, 0);
        in.proxyB.Set(&second, 0);
        in.transformA = xa;
        in.transformB = xb;
        in.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        // Overlapping shapes report a distance of 0 and stay in.
        if (out.distance < 0.02f && out.distance > 0.f) continue;
        auto a = eng::RoundCore::of(first, xa);
        auto b = eng::RoundCore::of(second, xb);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->overlaps(*b), b2TestOverlap(&first, 0, &second, 0, xa, xb)) << "placement " << i;
        ++checked;
    }
    // Fails if the skip above leaves too little compared.
    EXPECT_GT(checked, 3000);
}

TEST(RoundCore, ShapesWithCornersAreLeftToTheGeneralTest) {
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    EXPECT_FALSE(eng::RoundCore::of(box, b2Transform({0, 0}, b2Rot(0))).has_value());
}
