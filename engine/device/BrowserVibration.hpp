#pragma once
#include "engine/device/Vibration.hpp"

namespace eng {

// Vibrates through the browser's vibration call, where the phone and the browser have one;
// elsewhere vibrating does nothing but the record.
class BrowserVibration : public Vibration {
private:
    void rumble(int milliseconds) override;
};

} // namespace eng
