#pragma once
#include <string>

namespace eng {

// The folders the game reads its resources from: the assets (scenes, prefabs, sprites,
// settings) and what the build generates (sounds).
struct AssetFolders {
    std::string assets;
    std::string generated;

    // The folders beside the running program: <program dir>/assets, else <program
    // dir>/../assets, and the same for "generated". `assetsDir`, when not empty, is the
    // assets folder instead. `assets` is empty when none is found.
    static AssetFolders find(const std::string& assetsDir = "");
};

} // namespace eng
