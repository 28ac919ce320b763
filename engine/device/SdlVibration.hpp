#pragma once
#include "engine/device/Vibration.hpp"

#include <SDL.h>

namespace eng {

// Vibrates through SDL's haptics: the first haptic device that can rumble (a phone's
// motor, a gamepad). Without one, vibrating does nothing but the record.
class SdlVibration : public Vibration {
public:
    SdlVibration() = default;
    ~SdlVibration() override;
    SdlVibration(const SdlVibration&) = delete;
    SdlVibration& operator=(const SdlVibration&) = delete;

private:
    void rumble(int milliseconds) override;
    // Looks for the device once, at the first vibration, so start-up never waits on it.
    void openDevice();

    bool searched_ = false;
    bool subsystemStarted_ = false;
    SDL_Haptic* haptic_ = nullptr;
};

} // namespace eng
