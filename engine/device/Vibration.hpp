#pragma once
#include <vector>

namespace eng {

// Shakes the device for touch feedback. Every request is recorded here, whichever
// implementation carries it out, for the state dump.
class Vibration {
public:
    virtual ~Vibration() = default;
    // Records the request and vibrates for that many milliseconds where the device can.
    void vibrate(int milliseconds) {
        vibrations_.push_back(milliseconds);
        rumble(milliseconds);
    }
    // The length of every vibration asked for so far, in order.
    const std::vector<int>& vibrations() const { return vibrations_; }

private:
    // Drives the device's motor.
    virtual void rumble(int milliseconds) = 0;

    std::vector<int> vibrations_;
};

} // namespace eng
