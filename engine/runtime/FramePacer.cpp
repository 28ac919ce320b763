/*
 * Keeps a running deadline so that short and long frames even out to the wanted rate.
 */
#include "engine/runtime/FramePacer.hpp"

#include <algorithm>

namespace eng {
namespace {
constexpr int kUnknownRefresh = 60;
} // namespace

int FramePacer::framesPerSecond(int displayRefresh, int qualityCap) {
    const int refresh = displayRefresh > 0 ? displayRefresh : kUnknownRefresh;
    return qualityCap > 0 ? std::min(refresh, qualityCap) : refresh;
}

double FramePacer::waitAfterFrame(double now, int framesPerSecond) {
    const double period = 1.0 / std::max(1, framesPerSecond);
    // At 50 frames per second, a first frame ending at 1.000 waits 0.020; the next, ending at
    // 1.030, waits 0.010 until 1.040.
    deadline_ = deadline_ < 0.0 ? now + period : deadline_ + period;
    if (deadline_ < now) deadline_ = now; // late: this frame starts the next period
    return deadline_ - now;
}

} // namespace eng
