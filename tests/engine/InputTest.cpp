// Several fingers at once: the first touch is the oldest finger still down, and the
// primary pointer stays with the finger that began it.
#include "engine/input/Input.hpp"
#include "engine/input/InputPlayback.hpp"

#include <gtest/gtest.h>

#include <vector>

using eng::Input;
using eng::TouchPhase;
using eng::Vec2;

namespace {
// Input is called through static functions and its state outlives a test, so a finger left down by
// one test would still be down in the next. The reset on both sides prevents that.
class Fingers : public ::testing::Test {
protected:
    void SetUp() override { Input::reset(); }
    void TearDown() override { Input::reset(); }

    // Reads the ids by touch index, which is a place in the list and not the finger: once finger 0
    // is gone, index 0 holds finger 1.
    static std::vector<int> fingersInOrder() {
        std::vector<int> ids;
        for (int i = 0; i < Input::touchCount(); ++i) ids.push_back(Input::getTouch(i).fingerId);
        return ids;
    }
};
} // namespace

TEST_F(Fingers, WhenTheFirstFingerLiftsTheSecondBecomesTheFirstTouch) {
    Input::pressed({10, 10}, 0);
    Input::beginFrame();
    Input::pressed({200, 50}, 1);
    Input::beginFrame();
    EXPECT_EQ(fingersInOrder(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);

    Input::released({10, 10}, 0);
    Input::beginFrame();
    EXPECT_EQ(fingersInOrder(), (std::vector<int>{0, 1})) << "a finger is listed on the frame it lifts";
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);

    Input::moved({220, 60}, 1);
    // Finger 0 was still listed as Ended one frame ago; this beginFrame drops it and moves finger
    // 1 to index 0.
    Input::beginFrame();
    ASSERT_EQ(fingersInOrder(), (std::vector<int>{1}));
    const eng::Touch first = Input::getTouch(0);
    EXPECT_EQ(first.phase, TouchPhase::Moved);
    EXPECT_EQ(first.position, (Vec2{220, 60}));
    // The delta runs from the press at (200, 50): 220 - 200 = 20 and 60 - 50 = 10.
    EXPECT_EQ(first.deltaPosition, (Vec2{20, 10}));
}

TEST_F(Fingers, ThePointerStaysWithTheFingerThatBeganItUntilItLifts) {
    Input::pressed({10, 10}, 0);
    Input::beginFrame();
    EXPECT_TRUE(Input::getMouseButtonDown());
    Input::pressed({200, 50}, 1);
    Input::moved({30, 30}, 0);
    Input::beginFrame();
    EXPECT_FALSE(Input::getMouseButtonDown()) << "a second finger is no new press of the pointer";
    EXPECT_EQ(Input::mousePosition(), (Vec2{30, 30}));

    Input::released({30, 30}, 0);
    Input::beginFrame();
    EXPECT_TRUE(Input::getMouseButtonUp());
    Input::moved({250, 50}, 1);
    Input::beginFrame();
    EXPECT_FALSE(Input::getMouseButton()) << "the other finger does not take the pointer over";
    EXPECT_EQ(Input::mousePosition(), (Vec2{30, 30}));

    // Finger 1 has to lift first: a finger already down does not become the pointer, but its next
    // press, with no finger down, does.
    Input::released({250, 50}, 1);
    Input::beginFrame();
    Input::pressed({400, 40}, 1);
    Input::beginFrame();
    EXPECT_TRUE(Input::getMouseButtonDown()) << "with no finger down, the next one is the pointer";
    EXPECT_EQ(Input::mousePosition(), (Vec2{400, 40}));
}

TEST_F(Fingers, EachFingerShowsItsBeganPhaseBeforeItEnds) {
    // Press and release of one finger fed together, while another finger holds.
    Input::pressed({10, 10}, 0);
    Input::beginFrame();
    Input::pressed({50, 50}, 3);
    Input::released({50, 50}, 3);
    Input::beginFrame();
    ASSERT_EQ(fingersInOrder(), (std::vector<int>{0, 3}));
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
    // No new event is fed here. The release waited from the frame before, so that Began could be
    // seen for one whole frame.
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Ended);
    Input::beginFrame();
    EXPECT_EQ(fingersInOrder(), (std::vector<int>{0}));
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(Fingers, ACanceledPointerIsToldApart) {
    Input::pressed({10, 10}, 0);
    Input::beginFrame();
    // A cancel carries no position. It ends the press as a lift does, and is told from one by
    // pointerCanceled and the Canceled phase.
    Input::canceled(0);
    Input::beginFrame();
    EXPECT_TRUE(Input::getMouseButtonUp());
    EXPECT_TRUE(Input::pointerCanceled());
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled);
}

namespace {
// A line that puts one finger down at a point and moves it along, a frame at a time.
class SweepingLine : public eng::InputPlayback {
public:
    void feedFrame() override {
        if (frame_ == 0) Input::pressed({100, 100}, 0);
        else Input::moved({100.f + 10.f * static_cast<float>(frame_), 100}, 0);
        ++frame_;
    }

private:
    int frame_ = 0;
};
} // namespace

TEST_F(Fingers, WhileAReplayHasTheTouchesThePlatformsFingersOnlyReachTheWatcher) {
    SweepingLine line;
    Input::divert(&line);
    Input::pressed({600, 300}, 0); // the watcher taps
    Input::beginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).position, (Vec2{100, 100})) << "the game hears the line";
    EXPECT_TRUE(Input::watcherButtonDown());
    EXPECT_EQ(Input::watcherPosition(), (Vec2{600, 300}));
    Input::released({600, 300}, 0);
    Input::beginFrame();
    EXPECT_TRUE(Input::watcherButtonUp());
    EXPECT_FALSE(Input::getMouseButtonUp()) << "the watcher's lift is not the game's";
    EXPECT_EQ(Input::getTouch(0).position, (Vec2{110, 100}));

    Input::divert(nullptr);
    Input::beginFrame();
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Canceled) << "the line's finger goes with it";
    EXPECT_FALSE(Input::diverted());
    Input::pressed({5, 5}, 3);
    Input::beginFrame();
    EXPECT_EQ(fingersInOrder(), (std::vector<int>{3})) << "the platform's fingers are the game's again";
}
