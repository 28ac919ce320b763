#include "support/PictureDifference.hpp"

#include "engine/render/SoftwareTarget.hpp"

#include <algorithm>
#include <cmath>

namespace {

float apart(const eng::Color& a, const eng::Color& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}) * 255.f;
}

} // namespace

PictureDifference PictureDifference::between(const std::vector<eng::Color>& shown,
                                             const std::vector<eng::Color>& expected, int width, int height) {
    PictureDifference out;
    double total = 0.0;
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const eng::Color& seen = shown[at(x, y)];
            total += apart(seen, expected[at(x, y)]);
            float nearest = 255.f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    nearest = std::min(nearest, apart(seen, expected[at(std::clamp(x + dx, 0, width - 1),
                                                                         std::clamp(y + dy, 0, height - 1))]));
            if (nearest > 24.f) ++out.farOff;
        }
    out.meanLevels = total / static_cast<double>(shown.size());
    return out;
}

std::vector<eng::Color> PictureDifference::pixelsOf(const eng::SoftwareTarget& target) {
    std::vector<eng::Color> out;
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) out.push_back(target.pixel(x, y));
    return out;
}
