#include "support/AssetsWithScene.hpp"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

AssetsWithScene::AssetsWithScene(const std::string& scene, const std::string& sceneFile) {
    const fs::path folder =
        fs::temp_directory_path() / ("plinkora-assets-" + std::to_string(::getpid()) + "-with-" + scene);
    fs::remove_all(folder);
    fs::copy(PLINKORA_ASSETS, folder, fs::copy_options::recursive);
    fs::copy_file(sceneFile, folder / "scenes" / (scene + ".json"), fs::copy_options::overwrite_existing);
    folder_ = folder.string();
}

AssetsWithScene::~AssetsWithScene() {
    std::error_code ignored; // a folder left behind in /tmp must not fail a test
    fs::remove_all(folder_, ignored);
}
