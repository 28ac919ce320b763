#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Scene;
class PrefabLibrary;
class AssetLocator;

// Builds a scene from its file: {"objects": [ ...objects... ]}. References are paths from
// the scene root. Nothing wakes until the whole scene exists and every reference is set.
class SceneLoader {
public:
    SceneLoader(const AssetLocator& assets, PrefabLibrary& prefabs) : assets_(assets), prefabs_(prefabs) {}

    // The built scene, awake; or nullptr with every problem listed in `errors`
    // ("file: json.path: expected ...").
    std::unique_ptr<Scene> load(const std::string& name, int buildIndex, std::vector<std::string>& errors);
    // The same from a file path, for tools and tests.
    std::unique_ptr<Scene> loadFile(const std::string& file, const std::string& name, int buildIndex,
                                    std::vector<std::string>& errors);

private:
    const AssetLocator& assets_;
    PrefabLibrary& prefabs_;
};

} // namespace eng
