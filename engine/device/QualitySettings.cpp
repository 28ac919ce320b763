/*
 * Derives particle, trail and frame-rate limits from one process-wide level, which starts at full.
 */
#include "engine/device/QualitySettings.hpp"

#include <algorithm>

namespace eng {
namespace {
int g_level = QualitySettings::kFull;
} // namespace

int QualitySettings::level() { return g_level; }
void QualitySettings::setLevel(int level) { g_level = std::clamp(level, 0, kFull); }

float QualitySettings::particleShare() {
    // One entry per level from 0 to 5; the clamp in setLevel() keeps the index in range.
    static constexpr float kShare[] = {0.1f, 0.15f, 0.25f, 0.5f, 0.75f, 1.f};
    return kShare[g_level];
}

bool QualitySettings::trailsEnabled() { return g_level > kReduced; }

int QualitySettings::maxFramesPerSecond() { return g_level <= kReduced ? 30 : 0; }

} // namespace eng
