#include "engine/scene_io/PrefabLibrary.hpp"

#include "engine/core/AssetLocator.hpp"
#include "engine/scene_io/JsonFile.hpp"

namespace eng {

const nlohmann::json* PrefabLibrary::get(const std::string& name, std::string& error) {
    auto it = cache_.find(name);
    if (it != cache_.end()) return &it->second;
    auto file = assets_.find(AssetKind::Prefab, name);
    if (!file) {
        error = "no prefab named \"" + name + "\"";
        return nullptr;
    }
    // A broken file is read once too: a level naming it a thousand times costs one parse.
    if (auto known = broken_.find(name); known != broken_.end()) {
        error = known->second;
        return nullptr;
    }
    auto parsed = JsonFile::read(*file, error);
    if (!parsed) {
        broken_.emplace(name, error);
        return nullptr;
    }
    return &cache_.emplace(name, std::move(*parsed)).first->second;
}

std::string PrefabLibrary::fileOf(const std::string& name) const {
    return assets_.find(AssetKind::Prefab, name).value_or("prefabs/" + name + ".json");
}

} // namespace eng
