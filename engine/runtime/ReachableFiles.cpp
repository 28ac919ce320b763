#include "engine/runtime/ReachableFiles.hpp"

#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/AssetLocator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/reflect/ValueType.hpp"
#include "engine/scene_io/LoadContext.hpp"
#include "engine/scene_io/ObjectReader.hpp"
#include "engine/scene_io/PrefabLibrary.hpp"

namespace eng {

std::vector<std::string> ReachableFiles::check(Scene& scene) {
    std::vector<std::string> errors;
    checkMixers(errors);
    for (GameObject* root : scene.roots())
        root->forEachInHierarchy([&](GameObject& o) { visitObject(o, errors); }, true);
    return errors;
}

void ReachableFiles::visitObject(GameObject& object, std::vector<std::string>& errors) {
    for (Component* c : object.components()) {
        if (!c->typeInfo()) continue;
        for (const FieldInfo& f : c->typeInfo()->fields()) visitValue(*f.type, f.address(c), errors);
    }
}

void ReachableFiles::visitValue(const ValueType& type, void* value, std::vector<std::string>& errors) {
    if (type.kind == ValueKind::Asset) {
        const std::string& name = *type.assetName(value);
        if (name.empty()) return;
        if (type.asset == AssetKind::Prefab) checkPrefab(name, errors);
        if (type.asset == AssetKind::Animation) checkAnimation(name, errors);
    } else if (type.kind == ValueKind::List) {
        for (std::size_t i = 0; i < type.size(value); ++i)
            visitValue(*type.element, const_cast<void*>(type.at(value, i)), errors);
    } else if (type.kind == ValueKind::Record) {
        for (const FieldInfo& f : type.fields) visitValue(*f.type, f.address(value), errors);
    }
}

// The prefab is built as the game would build it, in a scene of its own that never wakes,
// and what it names is checked in turn.
void ReachableFiles::checkPrefab(const std::string& name, std::vector<std::string>& errors) {
    remembered(static_cast<int>(AssetKind::Prefab), name, errors, [&](std::vector<std::string>& own) {
        Scene scratch("prefab check", -1);
        scratch.holdActivation();
        LoadContext ctx(prefabs_.fileOf(name), &assets_);
        ObjectReader reader(scratch, prefabs_);
        GameObject* built = reader.readPrefab(name, nullptr, ctx);
        own = ctx.errors();
        if (built) built->forEachInHierarchy([&](GameObject& o) { visitObject(o, own); }, true);
    });
}

void ReachableFiles::checkAnimation(const std::string& name, std::vector<std::string>& errors) {
    remembered(static_cast<int>(AssetKind::Animation), name, errors, [&](std::vector<std::string>& own) {
        if (auto path = assets_.find(AssetKind::Animation, name)) AnimatorController::load(*path, own);
    });
}

// Any sound may be routed through any mixer, so every mixer file is one a scene reaches.
void ReachableFiles::checkMixers(std::vector<std::string>& errors) {
    for (const std::string& name : assets_.names(AssetKind::Mixer))
        remembered(static_cast<int>(AssetKind::Mixer), name, errors, [&](std::vector<std::string>& own) {
            if (auto path = assets_.find(AssetKind::Mixer, name)) AudioMixer::load(name, *path, own);
        });
}

void ReachableFiles::remembered(int kind, const std::string& name, std::vector<std::string>& errors,
                                const std::function<void(std::vector<std::string>&)>& check) {
    const auto key = std::make_pair(kind, name);
    if (!found_.contains(key)) {
        found_[key]; // a prefab that comes back inside itself is not checked twice
        std::vector<std::string> own;
        check(own);
        found_[key] = std::move(own);
    }
    const auto& known = found_[key];
    errors.insert(errors.end(), known.begin(), known.end());
}

} // namespace eng
