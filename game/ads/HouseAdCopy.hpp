#pragma once
#include "engine/ads/HouseAdArt.hpp"

#include <string>

namespace game {

// The game's house advertisements, read from assets/house_ads.json: their copy, sprites and
// font. The figures the copy quotes ({levels}, {challenges}, {challengeStars}) are filled in
// from the game's own counts, so the ads never promise what the game does not hold.
class HouseAdCopy {
public:
    HouseAdCopy() = delete;

    static constexpr const char* kFile = "house_ads.json";

    // Throws eng::LoadError naming the file and the field on a missing or broken file.
    static eng::HouseAdArt::Look load(const std::string& path);
    // The look of an assets folder's file; a folder without one (a test's own assets) gives
    // the ads drawn bare.
    static eng::HouseAdArt::Look inFolder(const std::string& assets);
    // The text with each figure's mark replaced by the figure.
    static std::string withFigures(std::string text);
};

} // namespace game
