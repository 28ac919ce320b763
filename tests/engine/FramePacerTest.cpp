// The windowed frame loop's pacing: never faster than the display, reduced quality slower.
#include "engine/runtime/FramePacer.hpp"

#include <gtest/gtest.h>

using eng::FramePacer;

TEST(FramePacer, RunsAtTheDisplayRefreshOrTheLowerQualityCap) {
    struct Case {
        int refresh, cap, expected;
    };
    for (const Case& c : {Case{60, 0, 60}, Case{144, 0, 144}, Case{0, 0, 60}, Case{60, 30, 30}, Case{0, 30, 30},
                          Case{24, 30, 24}})
        EXPECT_EQ(FramePacer::framesPerSecond(c.refresh, c.cap), c.expected) << c.refresh << " Hz, cap " << c.cap;
}

TEST(FramePacer, QuickFramesSleepToTheirDeadlineSoTheRateIsHeld) {
    // Frames that take 2 ms each at 60 a second: a hundred of them take at least 100/60 s.
    FramePacer pacer;
    double now = 0.0;
    for (int i = 0; i < 100; ++i) {
        now += 0.002;
        now += pacer.waitAfterFrame(now, 60);
    }
    EXPECT_GE(now, 100.0 / 60.0 - 1e-9);
    EXPECT_LT(now, 101.0 / 60.0);
}

TEST(FramePacer, ALateFrameDoesNotRushTheNextOnes) {
    FramePacer pacer;
    double now = 0.0;
    now += pacer.waitAfterFrame(now, 60);
    now += 0.5; // a hitch of half a second
    EXPECT_EQ(pacer.waitAfterFrame(now, 60), 0.0);
    now += 0.001;
    EXPECT_NEAR(pacer.waitAfterFrame(now, 60), 1.0 / 60.0 - 0.001, 1e-9) << "a full period after the late frame";
}

TEST(FramePacer, ARateChangeTakesEffectOnTheNextFrame) {
    FramePacer pacer;
    double now = 0.0;
    now += pacer.waitAfterFrame(now, 60);
    EXPECT_NEAR(pacer.waitAfterFrame(now, 30), 1.0 / 30.0, 1e-9);
}
