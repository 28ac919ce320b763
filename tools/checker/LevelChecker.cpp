#include "LevelChecker.hpp"

#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/GameObject.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/scene_io/BuildSettings.hpp"
#include "engine/scene_io/LoadContext.hpp"
#include "engine/scene_io/LoadError.hpp"
#include "engine/scene_io/ObjectReader.hpp"
#include "engine/scene_io/PrefabLibrary.hpp"
#include "engine/scene_io/SceneLoader.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/level/InterfaceBand.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace eng {
namespace {
// A prefab's problems show up in every scene that uses it and in its own check: each is
// listed once.
void addProblems(LevelChecker::Report& report, const std::vector<std::string>& found) {
    // A linear search instead of a set keeps the problems in the order they were first found.
    for (const std::string& p : found)
        if (std::find(report.problems.begin(), report.problems.end(), p) == report.problems.end())
            report.problems.push_back(p);
}

// Two decimals, so 8.3333 reads as 8.33; snprintf cuts a longer text to fit the buffer instead of
// running past it.
std::string rounded(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}
} // namespace

LevelChecker::Report LevelChecker::run() const {
    Report report;
    checkBuildSettings(report);
    checkSettings(report);
    checkScenes(report);
    checkPrefabs(report);
    checkAnimationsAndMixers(report);
    checkLinks(report);
    return report;
}

void LevelChecker::checkBuildSettings(Report& report) const {
    try {
        BuildSettings build = BuildSettings::load(assets_.assetsDir() + "/build_settings.json");
        // The game loads every listed scene by its index, the main menu first of all.
        for (int i = 0; i < build.count(); ++i)
            if (!assets_.exists(AssetKind::Scene, build.nameOf(i)))
                addProblems(report, {assets_.assetsDir() + "/build_settings.json: scenes[" + std::to_string(i) +
                                     "]: \"" + build.nameOf(i) + "\" has no readable scene file"});
    } catch (const LoadError& e) {
        addProblems(report, {e.what()});
    }
}

void LevelChecker::checkSettings(Report& report) const {
    try {
        // The loaded settings are dropped; only the throw matters here.
        Settings::load(assets_.assetsDir() + "/settings.json");
    } catch (const LoadError& e) {
        addProblems(report, {e.what()});
    }
}

void LevelChecker::checkScenes(Report& report) const {
    // One library serves every scene of this check.
    PrefabLibrary prefabs(assets_);
    SceneLoader loader(assets_, prefabs);
    for (const std::string& name : assets_.names(AssetKind::Scene)) {
        std::vector<std::string> errors;
        // The scene is built and dropped unwoken: no component runs.
        std::unique_ptr<Scene> scene = loader.load(name, -1, errors);
        // Errors can come with or without a scene, so they are added before the null test.
        addProblems(report, errors);
        if (scene) checkPlayArea(name, *scene, report);
        ++report.scenes;
    }
}

void LevelChecker::checkPlayArea(const std::string& name, const Scene& level, Report& report) {
    // A level is a scene with a level controller (tagged "GM") and a main camera.
    const GameObject* eye = level.findWithTagIncludingInactive("MainCamera");
    const Camera* camera = eye ? eye->getComponent<Camera>() : nullptr;
    if (!camera || !level.findWithTagIncludingInactive("GM")) return;
    const float aspect = camera->playAreaAspect > 0.f ? camera->playAreaAspect : Camera::kDesignAspect;
    const Vec2 centre = eye->transform().position().xy();
    const Vec2 half{camera->orthographicSize * aspect, camera->orthographicSize};
    // Objects in file order, parents before children.
    std::vector<const GameObject*> objects;
    const auto collect = [&objects](const auto& self, const GameObject* o) -> void {
        objects.push_back(o);
        for (const GameObject* child : o->children()) self(self, child);
    };
    for (const GameObject* root : level.roots()) collect(collect, root);
    for (const GameObject* o : objects) {
        if (o->getComponent<RectTransform>()) continue; // the interface has its own layout
        // Backdrops (sprites drawn behind play) are meant to reach past the edges.
        const SpriteRenderer* sprite = o->getComponent<SpriteRenderer>();
        const bool drawnInPlay = sprite && sprite->sortingOrder >= 0;
        if (!drawnInPlay && !o->getComponent<Collider2D>()) continue;
        const Vec2 at = o->transform().position().xy() - centre;
        const Vec2 size = drawnInPlay ? sprite->drawnSize() : Vec2{};
        const Vec2 reach{std::abs(size.x) / 2.f, std::abs(size.y) / 2.f};
        if (o->compareTag("Bubbles") && game::InterfaceBand::covers(at, reach))
            report.warnings.push_back("scenes/" + name + ".json: " + o->path() +
                                      " lies under the interface (the clock, the labels, the pause button or the banner shown while paused)");
        if (std::abs(at.x) + reach.x <= half.x && std::abs(at.y) + reach.y <= half.y) continue;
        report.warnings.push_back("scenes/" + name + ".json: " + o->path() + " reaches outside the play area (x " +
                                  rounded(-half.x) + " to " + rounded(half.x) + ", y " + rounded(-half.y) + " to " +
                                  rounded(half.y) + " around the camera)");
    }
}

// Each prefab is read into a scratch scene of its own, so nothing left by one can affect the next.
void LevelChecker::checkPrefabs(Report& report) const {
    PrefabLibrary prefabs(assets_);
    for (const std::string& name : assets_.names(AssetKind::Prefab)) {
        Scene scratch("prefab check", -1);
        // Must come before the read, so that the objects it creates are not activated.
        scratch.holdActivation();
        LoadContext ctx(prefabs.fileOf(name), &assets_);
        ObjectReader(scratch, prefabs).readPrefab(name, nullptr, ctx);
        addProblems(report, ctx.errors());
        ++report.prefabs;
    }
}

void LevelChecker::checkLinks(Report& report) const {
    namespace fs = std::filesystem;
    for (const char* folder : {"scenes", "prefabs", "animations", "mixers", "sprites", "solutions"}) {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(assets_.assetsDir() + "/" + folder, ec)) {
            std::error_code broken;
            if (entry.is_symlink(broken) && !fs::exists(entry.path(), broken))
                addProblems(report, {entry.path().string() + ": a link that " +
                                     (broken ? "loops (" + broken.message() + ")" : "leads nowhere")});
        }
    }
}

// A file in the folder that the game cannot load by its name ("a..b.json") is a problem.
std::optional<std::string> LevelChecker::findNamed(AssetKind kind, const std::string& name, Report& report) const {
    // The names come from the folder's listing, yet the lookup by name can still refuse one; the
    // caller then gets nothing and skips the load.
    auto file = assets_.find(kind, name);
    if (!file)
        addProblems(report, {std::string(AssetLocator::kindName(kind)) + " \"" + name +
                             "\": a file name the game cannot load (no \"..\" in names)"});
    return file;
}

void LevelChecker::checkAnimationsAndMixers(Report& report) const {
    for (const std::string& name : assets_.names(AssetKind::Animation)) {
        std::vector<std::string> errors;
        if (auto file = findNamed(AssetKind::Animation, name, report)) AnimatorController::load(*file, errors);
        addProblems(report, errors);
        ++report.animations;
    }
    if (!assets_.exists(AssetKind::Mixer, Audio::kMainMixer))
        addProblems(report, {assets_.assetsDir() + "/mixers/" + Audio::kMainMixer +
                             ".json: missing; every sound of the game plays through this mixer"});
    for (const std::string& name : assets_.names(AssetKind::Mixer)) {
        std::vector<std::string> errors;
        if (auto file = findNamed(AssetKind::Mixer, name, report)) AudioMixer::load(name, *file, errors);
        addProblems(report, errors);
    }
}

} // namespace eng
