/*
 * Checks that the link and vibration recorders start out empty and give back what they received in
 * the order of the calls. The link test uses one class, while the vibration test is a typed suite
 * that runs the same body for two implementations.
 */
#include "engine/device/RecordingVibration.hpp"
#include "engine/device/SdlVibration.hpp"
#include "engine/net/RecordingLinkOpener.hpp"

#include <gtest/gtest.h>

namespace {

TEST(RecordingLinkOpener, RecordsTheLinksInOrder) {
    eng::RecordingLinkOpener links;
    EXPECT_TRUE(links.opened().empty());
    links.open("https://example.com/store");
    links.open("https://example.com/studio");
    EXPECT_EQ(links.opened(), (std::vector<std::string>{"https://example.com/store", "https://example.com/studio"}));
}

// Both vibration implementations keep the record, with or without a motor.
template <typename T>
class VibrationRecord : public ::testing::Test {};
using Vibrations = ::testing::Types<eng::RecordingVibration, eng::SdlVibration>;
TYPED_TEST_SUITE(VibrationRecord, Vibrations);

// The length 50 comes twice in a row to show that equal calls stay separate entries and are not
// merged.
TYPED_TEST(VibrationRecord, RecordsEveryLengthInOrder) {
    TypeParam vibration;
    EXPECT_TRUE(vibration.vibrations().empty());
    vibration.vibrate(50);
    vibration.vibrate(50);
    vibration.vibrate(120);
    EXPECT_EQ(vibration.vibrations(), (std::vector<int>{50, 50, 120}));
}

} // namespace
