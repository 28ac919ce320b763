#pragma once
#include "engine/core/Color.hpp"

#include <cstddef>
#include <vector>

namespace eng {
class SoftwareTarget;
}

// How far a picture lies from the one it should look like, to the eye. Resampling differs
// by a level or two and may move an edge by a pixel, so a pixel counts as far off only when
// no pixel next to its place in the other picture comes within 24 colour levels of it.
struct PictureDifference {
    double meanLevels = 0.0; // the mean difference in colour levels (0 to 255)
    std::size_t farOff = 0;  // pixels far off

    // Both pictures are `width` × `height`, rows from the bottom.
    static PictureDifference between(const std::vector<eng::Color>& shown, const std::vector<eng::Color>& expected,
                                     int width, int height);
    // Every pixel of a drawing target, rows from the bottom.
    static std::vector<eng::Color> pixelsOf(const eng::SoftwareTarget& target);
};
