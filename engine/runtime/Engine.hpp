#pragma once
#include "engine/runtime/EngineContext.hpp"
#include "engine/runtime/ReachableFiles.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/core/AssetLocator.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneHost.hpp"
#include "engine/scene_io/BuildSettings.hpp"
#include "engine/scene_io/PrefabLibrary.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// The runtime: the active scene, the services, and the frame loop. One thread; each frame:
//  1. input: the frame's touch and pointer state; the interface hears it
//  2. Start of components that have not started
//  3. physics steps while the accumulated game time holds one: FixedUpdate, the physics
//     world's step and trigger callbacks, routines waiting for a step
//  4. Update
//  5. routines waiting for a frame, game seconds or another routine; delayed calls; timers
//  6. animators advance; LateUpdate; HTTP replies that arrived and ad events are delivered
//  7. drawing (by whoever runs the loop: window, screenshot, or nothing)
//  8. destruction of what was marked; a requested scene load
// While a full-screen ad is on screen, a frame only feeds it the input and draws.
class Engine : public SceneHost {
public:
    // The most objects a scene holds at once: as many as one load may build. A spawn past it
    // is refused, with one log line a scene.
    static constexpr std::size_t kMaxObjectsAlive = 20000;

    Engine(AssetLocator assets, BuildSettings build, std::unique_ptr<Services> services, const RunSetup& setup = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine() override;

    // Loads the first scene (by name or build index) at once; throws LoadError with the
    // file and field on a bad file, and listing the scenes there are for a missing one.
    void start(const std::string& sceneNameOrIndex);
    // Runs one frame of `realSeconds`; `draw` is step 7.
    void frame(float realSeconds, const std::function<void()>& draw = {});

    // SceneHost
    Scene& activeScene() override { return *scene_; }
    void requestLoad(const std::string& sceneName) override;
    void requestLoad(int buildIndex) override;
    void requestLoad(int buildIndex, std::uint32_t seed) override;
    std::optional<std::uint32_t> sceneSeed() const override { return sceneSeed_; }
    GameObject* instantiate(const std::string& prefab, Vec3 position, Vec3 eulerAngles, GameObject* parent) override;
    GameObject* clone(const GameObject& original, Vec3 position, Vec3 eulerAngles, GameObject* parent) override;
    int sceneCount() const override { return build_.count(); }
    int buildIndexOf(const std::string& sceneName) const override { return build_.indexOf(sceneName); }
    bool sceneExists(int buildIndex) const override;
    const AssetLocator* assetFiles() const override { return &assets_; }

    bool hasScene() const { return scene_ != nullptr; }
    const AssetLocator& assets() const { return assets_; }
    const BuildSettings& build() const { return build_; }
    PrefabLibrary& prefabs() { return prefabs_; }
    Services& services() { return *services_; }
    // The first broken file met since the start ("file: json.path: ..."), or "": a scene
    // whose files are broken is not entered, and a prefab that cannot be built is not made.
    const std::string& dataProblem() const { return dataProblem_; }

private:
    std::unique_ptr<Scene> loadScene(const std::string& name, std::vector<std::string>& errors);
    void becomeActive(std::unique_ptr<Scene> scene);
    // Each scene wakes with a seed of its own: the run's seed for the first, a fresh one
    // drawn from the run's seed for each later one, or the one its load asked for.
    void seedScene();
    void coveredFrame(float realSeconds, const std::function<void()>& draw);
    // "0 MainMenu, 1 LevelSelector, ...": the scene files, by build index first.
    std::string sceneList() const;
    void physicsSteps();
    void performRequestedLoad();
    // False (said once a scene) when the scene holds as many objects as it may.
    bool roomFor(const std::string& what);
    GameObject* placeBuilt(GameObject* built, const std::vector<std::string>& errors, Vec3 position, Vec3 euler,
                           const std::string& what);

    AssetLocator assets_;
    BuildSettings build_;
    PrefabLibrary prefabs_;
    ReachableFiles reachable_{assets_, prefabs_};
    std::unique_ptr<Services> services_;
    EngineContext context_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::variant<std::string, int>> requested_;
    float accumulator_ = 0.f;
    std::optional<std::uint32_t> runSeed_;
    std::optional<std::uint32_t> requestedSeed_;
    std::optional<std::uint32_t> sceneSeed_;
    std::uint32_t loads_ = 0;
    std::string dataProblem_;
    bool overBudgetTold_ = false;
};

} // namespace eng
