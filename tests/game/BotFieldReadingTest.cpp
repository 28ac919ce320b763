// The level bot reads a field as a player would: a goo on a lurker's marked way is dragged clear
// before the dash, one well beside it is left alone, none is dragged onto it, and the goo most
// nearly under a dropper leaves its column first.
#include "tools/bot/Geometry.hpp"
#include "tools/bot/Player.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace {
constexpr float kGooRadius = 0.5f;
constexpr float kLurkerRadius = 0.45f;

bot::Sight fieldWithAMarkedWay(eng::Vec2 goo) {
    bot::Sight sight;
    sight.goo.push_back({goo, kGooRadius});
    sight.dashes.push_back({{{-4.f, 0.f}, {4.f, 0.f}}, kLurkerRadius});
    return sight;
}

// Room a spot keeps from the way, centre to centre, with the plain player's margin.
float roomFromTheWay() { return kLurkerRadius + kGooRadius + bot::Style{}.margin; }
} // namespace

TEST(BotDashReading, AGooOnAMarkedWayIsDraggedClearOfIt) {
    const bot::Sight sight = fieldWithAMarkedWay({1.f, 0.3f});
    const std::optional<bot::Player::Drag> drag = bot::Player(bot::Style{}).decide(sight);
    ASSERT_TRUE(drag) << "the goo stays on the way the lurker has marked";
    EXPECT_GE(bot::distanceToSegment(drag->to, {-4.f, 0.f}, {4.f, 0.f}), roomFromTheWay());
}

TEST(BotDashReading, AGooWellBesideAMarkedWayIsLeftWhereItIs) {
    const bot::Sight sight = fieldWithAMarkedWay({1.f, -2.5f});
    EXPECT_FALSE(bot::Player(bot::Style{}).decide(sight));
}

TEST(BotDashReading, AGooLeavingADroppersColumnIsNotDraggedOntoAMarkedWay) {
    // The column pushes the goo out; the way runs along the field just below it.
    bot::Sight sight = fieldWithAMarkedWay({0.f, 1.5f});
    sight.dashes.front().way = {{-7.5f, 0.4f}, {7.5f, 0.4f}};
    sight.columns.push_back({0.f, 2.2f});
    const std::optional<bot::Player::Drag> drag = bot::Player(bot::Style{}).decide(sight);
    ASSERT_TRUE(drag);
    EXPECT_GE(bot::distanceToSegment(drag->to, {-7.5f, 0.4f}, {7.5f, 0.4f}), roomFromTheWay());
}

// Two goo under one dropper, neither yet in a falling piece's way: the one most nearly under
// its muzzle is moved first, whichever the level lists first.
TEST(BotColumnReading, TheGooMostNearlyUnderAMuzzleMovesFirst) {
    for (const bool nearerFirst : {true, false}) {
        SCOPED_TRACE(nearerFirst ? "nearer goo listed first" : "nearer goo listed second");
        bot::Sight sight;
        const eng::Vec2 nearer{0.2f, -1.f}, further{-1.1f, -3.2f};
        sight.goo.push_back({nearerFirst ? nearer : further, kGooRadius});
        sight.goo.push_back({nearerFirst ? further : nearer, kGooRadius});
        sight.columns.push_back({0.f, 2.2f});
        const std::optional<bot::Player::Drag> drag = bot::Player(bot::Style{}).decide(sight);
        ASSERT_TRUE(drag);
        EXPECT_EQ(drag->from, nearer);
    }
}
