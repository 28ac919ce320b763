#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class AssetLocator;
class GameObject;
class PrefabLibrary;
class Scene;
struct ValueType;

// Every file a scene can reach beyond its own: the prefabs its fields name (and the ones
// theirs name, in turn), the animator controllers, and the sound mixers. A scene load checks
// them before the scene's first frame, so that a broken one is found there and named, not
// skipped in the middle of a level. Each file is checked once a run; its problems are told
// again to every later scene that reaches it.
class ReachableFiles {
public:
    ReachableFiles(const AssetLocator& assets, PrefabLibrary& prefabs) : assets_(assets), prefabs_(prefabs) {}

    // The problems of the files `scene` reaches that were not checked before ("file: path: ...").
    std::vector<std::string> check(Scene& scene);

private:
    void visitObject(GameObject& object, std::vector<std::string>& errors);
    void visitValue(const ValueType& type, void* value, std::vector<std::string>& errors);
    void checkPrefab(const std::string& name, std::vector<std::string>& errors);
    void checkAnimation(const std::string& name, std::vector<std::string>& errors);
    void checkMixers(std::vector<std::string>& errors);
    // Adds the problems of the file of `kind` and `name` to `errors`, checking it the first time.
    void remembered(int kind, const std::string& name, std::vector<std::string>& errors,
                    const std::function<void(std::vector<std::string>&)>& check);

    const AssetLocator& assets_;
    PrefabLibrary& prefabs_;
    std::map<std::pair<int, std::string>, std::vector<std::string>> found_;
};

} // namespace eng
