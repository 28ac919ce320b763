/*
 * Plays SDL's simple rumble at full strength on haptic device 0, opened at the first request and
 * closed before the subsystem it belongs to.
 */
#include "engine/device/SdlVibration.hpp"

namespace eng {

SdlVibration::~SdlVibration() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibration::rumble(int milliseconds) {
    if (!searched_) openDevice();
    if (haptic_ && milliseconds > 0) SDL_HapticRumblePlay(haptic_, 1.f, static_cast<Uint32>(milliseconds));
}

void SdlVibration::openDevice() {
    // Set before anything can fail, so a failed search is not repeated.
    searched_ = true;
    subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!subsystemStarted_ || SDL_NumHaptics() < 1) return;
    haptic_ = SDL_HapticOpen(0);
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
}

} // namespace eng
