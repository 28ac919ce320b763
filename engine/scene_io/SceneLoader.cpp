/*
 * Turns a scene file into a Scene in two passes. The first reads every entry of "objects" and
 * queues reference lookups in the LoadContext; the second runs that queue once all objects exist.
 * Problems collect in the context, and a single one makes the result nullptr.
 */
#include "engine/scene_io/SceneLoader.hpp"

#include "engine/core/AssetLocator.hpp"
#include "engine/core/Scene.hpp"
#include "engine/scene_io/JsonFile.hpp"
#include "engine/scene_io/LoadContext.hpp"
#include "engine/scene_io/ObjectReader.hpp"

namespace eng {

std::unique_ptr<Scene> SceneLoader::load(const std::string& name, int buildIndex, std::vector<std::string>& errors) {
    auto file = assets_.find(AssetKind::Scene, name);
    if (!file) {
        errors.push_back("scenes/" + name + ".json: no such scene file");
        return nullptr;
    }
    return loadFile(*file, name, buildIndex, errors);
}

std::unique_ptr<Scene> SceneLoader::loadFile(const std::string& file, const std::string& name, int buildIndex,
                                             std::vector<std::string>& errors) {
    std::string problem;
    auto doc = JsonFile::read(file, problem);
    if (!doc) {
        errors.push_back(problem);
        return nullptr;
    }
    LoadContext ctx(file, &assets_);
    // Ordered so that the key is indexed only on an object that has it.
    if (!doc->is_object() || !doc->contains("objects") || !(*doc)["objects"].is_array()) {
        ctx.error("{\"objects\": [...]}", *doc);
        errors = ctx.errors();
        return nullptr;
    }
    // Recorded without stopping, so problems in the objects are reported in the same run.
    for (const auto& [key, value] : doc->items())
        if (key != "objects") {
            PathStep step(ctx, key);
            ctx.error("only \"objects\" at the top of a scene file");
        }

    auto scene = std::make_unique<Scene>(name, buildIndex);
    scene->holdActivation();
    ObjectReader reader(*scene, prefabs_);
    const auto& objects = (*doc)["objects"];
    {
        PathStep step(ctx, "objects");
        for (size_t i = 0; i < objects.size(); ++i) {
            PathStep item(ctx, "[" + std::to_string(i) + "]");
            reader.read(objects[i], nullptr, ctx);
        }
    }
    Scene* built = scene.get();
    // The resolver must be in place before the queue runs. Lookups wait until now because an
    // object may refer to one that comes later in the file.
    ctx.setResolver([built](const std::string& path) { return built->findByPath(path); });
    ctx.runDeferred();
    if (!ctx.ok()) {
        errors = ctx.errors();
        return nullptr;
    }
    return scene;
}

} // namespace eng
