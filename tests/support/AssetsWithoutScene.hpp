#pragma once
#include <string>

// A copy of the game's assets with one scene file left out, as in a folder where a designer
// has not made that level yet. The copy lives in its own temporary folder (one per test
// process and scene) and is removed again with this object.
class AssetsWithoutScene {
public:
    explicit AssetsWithoutScene(const std::string& scene);
    AssetsWithoutScene(const AssetsWithoutScene&) = delete;
    AssetsWithoutScene& operator=(const AssetsWithoutScene&) = delete;
    ~AssetsWithoutScene();

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};
