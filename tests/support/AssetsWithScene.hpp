#pragma once
#include <string>

// A copy of the game's assets in which one scene file is replaced by a test's own, so a test
// can play a fixed layout under a level's name while the shipped level keeps changing. The
// copy lives in its own temporary folder (one per test process and scene) and is removed
// again with this object.
class AssetsWithScene {
public:
    AssetsWithScene(const std::string& scene, const std::string& sceneFile);
    AssetsWithScene(const AssetsWithScene&) = delete;
    AssetsWithScene& operator=(const AssetsWithScene&) = delete;
    ~AssetsWithScene();

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};
