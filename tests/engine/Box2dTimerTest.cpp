// Box2D's step timer, replaced so that a step reads no clock: a world that really steps
// reports a profile of zero. A replacement that the linker passed over shows here.
#include "support/BusyBox2dWorld.hpp"

#include <gtest/gtest.h>

TEST(Box2dTimer, ABusyWorldsStepProfileStaysZero) {
#ifndef PLINKORA_QUIET_BOX2D_TIMER
    GTEST_SKIP() << "built with Box2D's own step timer";
#endif
    const physics_check::BusyWorldRun run = physics_check::stepBusyBox2dWorld();
    ASSERT_TRUE(run.fell) << "the world really stepped";
    std::string timed;
    for (const std::string& part : run.timedParts) timed += " " + part;
    EXPECT_TRUE(run.timedParts.empty()) << "timed by Box2D:" << timed;
}
