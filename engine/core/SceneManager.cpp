#include "engine/core/SceneManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneHost.hpp"

#include <stdexcept>

namespace eng {
namespace {
// Not owned: nothing here deletes it, so it must be replaced or cleared before the host dies.
SceneHost* g_host = nullptr;

SceneHost& theHost() {
    if (!g_host) throw std::logic_error("no running game");
    return *g_host;
}
} // namespace

void SceneManager::setHost(SceneHost* host) { g_host = host; }
SceneHost* SceneManager::host() { return g_host; }
Scene& SceneManager::activeScene() { return theHost().activeScene(); }
void SceneManager::loadScene(const std::string& name) { theHost().requestLoad(name); }
void SceneManager::loadScene(int buildIndex) { theHost().requestLoad(buildIndex); }
void SceneManager::loadScene(int buildIndex, std::uint32_t seed) { theHost().requestLoad(buildIndex, seed); }
std::optional<std::uint32_t> SceneManager::sceneSeed() { return theHost().sceneSeed(); }
int SceneManager::sceneCountInBuildSettings() { return theHost().sceneCount(); }
int SceneManager::buildIndexOf(const std::string& name) { return theHost().buildIndexOf(name); }
bool SceneManager::sceneExists(int buildIndex) { return theHost().sceneExists(buildIndex); }
const AssetLocator* SceneManager::assets() { return g_host ? g_host->assetFiles() : nullptr; }

GameObject* SceneManager::instantiate(const std::string& prefab, Vec3 position, Vec3 eulerAngles, GameObject* parent) {
    return theHost().instantiate(prefab, position, eulerAngles, parent);
}

GameObject* SceneManager::instantiate(const GameObject& original, Vec3 position, Vec3 eulerAngles, GameObject* parent) {
    return theHost().clone(original, position, eulerAngles, parent);
}

// A null object is ignored, and no host is needed.
void SceneManager::destroy(GameObject* object, float delay) {
    if (object) object->scene().destroy(*object, delay);
}

GameObject* SceneManager::find(const std::string& name) { return activeScene().find(name); }
GameObject* SceneManager::findWithTag(const std::string& tag) { return activeScene().findWithTag(tag); }

} // namespace eng
