/*
 * Copies the asset tree into a temporary folder, deletes one scene file there and removes the
 * folder in the destructor.
 */
#include "support/AssetsWithoutScene.hpp"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

AssetsWithoutScene::AssetsWithoutScene(const std::string& scene) {
    const fs::path folder =
        fs::temp_directory_path() / ("plinkora-assets-" + std::to_string(::getpid()) + "-without-" + scene);
    // fs::copy throws on files that already exist, so leftovers go first.
    fs::remove_all(folder);
    fs::copy(PLINKORA_ASSETS, folder, fs::copy_options::recursive);
    fs::remove(folder / "scenes" / (scene + ".json"));
    folder_ = folder.string();
}

AssetsWithoutScene::~AssetsWithoutScene() {
    std::error_code ignored; // a folder left behind in /tmp must not fail a test
    fs::remove_all(folder_, ignored);
}
