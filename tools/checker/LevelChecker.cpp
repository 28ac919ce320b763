#include "LevelChecker.hpp"

#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioMixer.hpp"

#include "engine/core/Scene.hpp"
#include "engine/scene_io/BuildSettings.hpp"
#include "engine/scene_io/LoadContext.hpp"
#include "engine/scene_io/LoadError.hpp"
#include "engine/scene_io/ObjectReader.hpp"
#include "engine/scene_io/PrefabLibrary.hpp"
#include "engine/scene_io/SceneLoader.hpp"

#include <algorithm>

namespace eng {
namespace {
// A prefab's problems show up in every scene that uses it and in its own check: each is
// listed once.
void addProblems(LevelChecker::Report& report, const std::vector<std::string>& found) {
    for (const std::string& p : found)
        if (std::find(report.problems.begin(), report.problems.end(), p) == report.problems.end())
            report.problems.push_back(p);
}
} // namespace

LevelChecker::Report LevelChecker::run() const {
    Report report;
    checkBuildSettings(report);
    checkScenes(report);
    checkPrefabs(report);
    checkAnimationsAndMixers(report);
    return report;
}

void LevelChecker::checkBuildSettings(Report& report) const {
    try {
        BuildSettings build = BuildSettings::load(assets_.assetsDir() + "/build_settings.json");
        std::vector<std::string> missing;
        for (const std::string& name : build.scenes())
            if (!assets_.exists(AssetKind::Scene, name)) missing.push_back(name);
        // Levels are added over time, so a listed scene without a file is only worth a note.
        if (missing.empty()) return;
        std::string names;
        for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
        report.notes.push_back(std::to_string(missing.size()) + " of " + std::to_string(build.count()) +
                               " scenes in build_settings.json have no file yet: " + names);
    } catch (const LoadError& e) {
        addProblems(report, {e.what()});
    }
}

void LevelChecker::checkScenes(Report& report) const {
    PrefabLibrary prefabs(assets_);
    SceneLoader loader(assets_, prefabs);
    for (const std::string& name : assets_.names(AssetKind::Scene)) {
        std::vector<std::string> errors;
        // The scene is built and dropped unwoken: no component runs.
        loader.load(name, -1, errors);
        addProblems(report, errors);
        ++report.scenes;
    }
}

void LevelChecker::checkPrefabs(Report& report) const {
    PrefabLibrary prefabs(assets_);
    for (const std::string& name : assets_.names(AssetKind::Prefab)) {
        Scene scratch("prefab check", -1);
        scratch.holdActivation();
        LoadContext ctx(prefabs.fileOf(name), &assets_);
        ObjectReader(scratch, prefabs).readPrefab(name, nullptr, ctx);
        addProblems(report, ctx.errors());
        ++report.prefabs;
    }
}

void LevelChecker::checkAnimationsAndMixers(Report& report) const {
    for (const std::string& name : assets_.names(AssetKind::Animation)) {
        std::vector<std::string> errors;
        AnimatorController::load(*assets_.find(AssetKind::Animation, name), errors);
        addProblems(report, errors);
        ++report.animations;
    }
    for (const std::string& name : assets_.names(AssetKind::Mixer)) {
        std::vector<std::string> errors;
        AudioMixer::load(name, *assets_.find(AssetKind::Mixer, name), errors);
        addProblems(report, errors);
    }
}

} // namespace eng
