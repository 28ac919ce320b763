#pragma once
#include "engine/device/Vibration.hpp"

namespace eng {

// The vibration test double: records the requests and shakes nothing.
class RecordingVibration : public Vibration {
private:
    void rumble(int) override {}
};

} // namespace eng
