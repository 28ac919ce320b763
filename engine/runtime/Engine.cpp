#include "engine/runtime/Engine.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/VisibilitySystem.hpp"
#include "engine/scene_io/LoadContext.hpp"
#include "engine/scene_io/LoadError.hpp"
#include "engine/scene_io/ObjectReader.hpp"
#include "engine/scene_io/ObjectWriter.hpp"
#include "engine/scene_io/SceneLoader.hpp"

#include <charconv>
#include <cctype>

namespace eng {
namespace {
// Digits only: "12" is an index, while "-1", "2b" and an empty string are taken as names.
bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += (out.empty() ? "" : "\n") + l;
    return out;
}

// The seed of the n-th scene of a run (splitmix64 over the run's seed and n), kept below
// 2^31 so that it reads the same as a whole number anywhere.
std::uint32_t sceneSeedFor(std::uint32_t runSeed, std::uint32_t n) {
    std::uint64_t z = (static_cast<std::uint64_t>(runSeed) << 32 | n) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z & 0x7fffffffu);
}
} // namespace

Engine::Engine(AssetLocator assets, BuildSettings build, std::unique_ptr<Services> services, const RunSetup& setup)
    : assets_(std::move(assets)), build_(std::move(build)), prefabs_(assets_), services_(std::move(services)),
      context_(*this, assets_, *services_, setup), runSeed_(setup.seed) {}

// The scene goes while the services it used are still installed.
Engine::~Engine() {
    if (scene_) scene_->unload();
    scene_.reset();
}

// Indexed scenes are listed only if their file exists; scene files outside the build list follow
// without a number.
std::string Engine::sceneList() const {
    std::string out;
    const auto add = [&out](const std::string& entry) { out += (out.empty() ? "" : ", ") + entry; };
    for (int i = 0; i < build_.count(); ++i)
        if (sceneExists(i)) add(std::to_string(i) + " " + build_.nameOf(i));
    for (const std::string& name : assets_.names(AssetKind::Scene))
        if (build_.indexOf(name) < 0) add(name);
    return out;
}

void Engine::start(const std::string& sceneNameOrIndex) {
    std::string name = sceneNameOrIndex;
    if (isNumber(name)) {
        int index = -1; // a number past any int names no scene
        // On overflow from_chars leaves index as it was, so it stays -1.
        std::from_chars(name.data(), name.data() + name.size(), index);
        name = build_.nameOf(index);
    }
    // One line that tells a mistyped name what there is to choose from.
    if (name.empty() || !assets_.exists(AssetKind::Scene, name))
        throw LoadError("--scene: no scene \"" + sceneNameOrIndex + "\"; the scenes are " + sceneList());
    std::vector<std::string> errors;
    auto scene = loadScene(name, errors);
    if (!scene) throw LoadError(joined(errors));
    becomeActive(std::move(scene));
}

std::unique_ptr<Scene> Engine::loadScene(const std::string& name, std::vector<std::string>& errors) {
    SceneLoader loader(assets_, prefabs_);
    auto scene = loader.load(name, build_.indexOf(name), errors);
    if (scene) errors = reachable_.check(*scene);
    return errors.empty() ? std::move(scene) : nullptr;
}

void Engine::becomeActive(std::unique_ptr<Scene> scene) {
    if (scene_) scene_->unload();
    scene_.reset();
    scene_ = std::move(scene);
    overBudgetTold_ = false;
    accumulator_ = 0.f;
    seedScene();
    scene_->system<VisibilitySystem>(); // objects hear when they leave the camera's view
    scene_->releaseActivation(); // Awake and OnEnable of the new scene, now that it is the active one
}

bool Engine::sceneExists(int buildIndex) const {
    const std::string name = build_.nameOf(buildIndex);
    return !name.empty() && assets_.exists(AssetKind::Scene, name);
}

void Engine::seedScene() {
    if (requestedSeed_)
        sceneSeed_ = requestedSeed_;
    else if (runSeed_)
        sceneSeed_ = loads_ == 0 ? *runSeed_ : sceneSeedFor(*runSeed_, loads_);
    requestedSeed_.reset();
    ++loads_;
    if (sceneSeed_) Random::seed(*sceneSeed_);
}

void Engine::requestLoad(const std::string& sceneName) {
    requested_ = sceneName;
    requestedSeed_.reset();
}

void Engine::requestLoad(int buildIndex) {
    requested_ = buildIndex;
    requestedSeed_.reset();
}

void Engine::requestLoad(int buildIndex, std::uint32_t seed) {
    requested_ = buildIndex;
    requestedSeed_ = seed;
}

void Engine::frame(float realSeconds, const std::function<void()>& draw) {
    AdNetwork& ads = *services_->ads;
    // Returning before Time::beginFrame keeps the covered seconds out of the game clock; the ads
    // get the real seconds directly.
    if (ads.coversGame()) return coveredFrame(realSeconds, draw);
    Time::beginFrame(realSeconds);
    Input::beginFrame();
    for (SceneSystem* s : scene_->systems()) s->afterInput();
    scene_->runStart();
    physicsSteps();
    scene_->runUpdate();
    scene_->scheduler().afterUpdate();
    scene_->runAdvance(Time::deltaTime());
    scene_->runLateUpdate();
    services_->http->poll();
    services_->leaderboard->poll();
    services_->store->retrySaving();
    ads.advance(Time::unscaledDeltaTime());
    ads.deliver();
    // Drawing comes before destroyMarked, so an object marked during this frame is still in the
    // scene when it is drawn.
    if (draw) draw();
    scene_->destroyMarked();
    performRequestedLoad();
}

// A full-screen ad hears the touches; the game stands still under it, and the ad's events
// wait for the game's next frame.
void Engine::coveredFrame(float realSeconds, const std::function<void()>& draw) {
    Input::beginFrame();
    services_->ads->advance(realSeconds);
    if (draw) draw();
}

void Engine::physicsSteps() {
    accumulator_ += Time::deltaTime();
    // Read once, so a step length changed by FixedUpdate counts from the next frame.
    const float step = Time::fixedDeltaTime();
    while (accumulator_ >= step) {
        accumulator_ -= step;
        Time::setInPhysicsStep(true);
        scene_->runFixedUpdate();
        for (SceneSystem* s : scene_->systems()) s->physicsStep(step);
        Time::setInPhysicsStep(false);
        // Routines resume after the flag is cleared, so they run outside the physics step.
        scene_->scheduler().afterPhysicsStep();
    }
}

void Engine::performRequestedLoad() {
    if (!requested_) return;
    auto request = *requested_;
    requested_.reset();
    std::string name;
    if (const int* index = std::get_if<int>(&request)) {
        name = build_.nameOf(*index);
        if (name.empty()) {
            Log::write("no scene with build index " + std::to_string(*index) + "; staying in " + scene_->name());
            requestedSeed_.reset();
            return;
        }
    } else {
        name = std::get<std::string>(request);
    }
    std::vector<std::string> errors;
    auto scene = loadScene(name, errors);
    if (!scene) {
        requestedSeed_.reset();
        Log::write("scene " + name + " could not be loaded; staying in " + scene_->name());
        for (const auto& e : errors) Log::write(e);
        if (dataProblem_.empty() && !errors.empty()) dataProblem_ = errors.front();
        return;
    }
    becomeActive(std::move(scene));
}

GameObject* Engine::placeBuilt(GameObject* built, const std::vector<std::string>& errors, Vec3 position, Vec3 euler,
                               const std::string& what) {
    if (!built || !errors.empty()) {
        Log::write("could not create " + what);
        for (const auto& e : errors) Log::write(e);
        if (dataProblem_.empty()) dataProblem_ = errors.empty() ? "could not create " + what : errors.front();
        if (built) {
            built->setActive(false);
            scene_->destroy(*built);
            scene_->releaseActivation(*built);
        } else {
            scene_->releaseActivation();
        }
        return nullptr;
    }
    built->transform().setPosition(position);
    built->transform().setEulerAngles(euler);
    scene_->releaseActivation(*built);
    return built;
}

bool Engine::roomFor(const std::string& what) {
    if (scene_->objectCount() < kMaxObjectsAlive) return true;
    if (!overBudgetTold_)
        Log::write("scene " + scene_->name() + " holds " + std::to_string(scene_->objectCount()) +
                   " objects, the most it may: " + what + " and any more are not made");
    overBudgetTold_ = true;
    return false;
}

GameObject* Engine::instantiate(const std::string& prefab, Vec3 position, Vec3 eulerAngles, GameObject* parent) {
    if (!roomFor("prefab " + prefab)) return nullptr;
    scene_->holdActivation();
    LoadContext ctx("prefabs/" + prefab + ".json", &assets_);
    ObjectReader reader(*scene_, prefabs_);
    GameObject* built = reader.readPrefab(prefab, parent, ctx);
    return placeBuilt(built, ctx.errors(), position, eulerAngles, "prefab " + prefab);
}

GameObject* Engine::clone(const GameObject& original, Vec3 position, Vec3 eulerAngles, GameObject* parent) {
    if (!roomFor("a copy of " + original.path())) return nullptr;
    nlohmann::json copy = ObjectWriter::write(original);
    scene_->holdActivation();
    LoadContext ctx("copy of " + original.path(), &assets_);
    ObjectReader reader(*scene_, prefabs_);
    GameObject* built = reader.read(copy, parent, ctx);
    // References into the original's own tree point into the copy's; others stay put.
    Scene* scene = scene_.get();
    const std::string inside = original.path();
    ctx.setResolver([scene, inside, built](const std::string& path) -> GameObject* {
        if (built && path == inside) return built;
        if (built && path.rfind(inside + "/", 0) == 0) return built->findChild(path.substr(inside.size() + 1));
        return scene->findByPath(path);
    });
    ctx.runDeferred();
    return placeBuilt(built, ctx.errors(), position, eulerAngles, "a copy of " + original.path());
}

} // namespace eng
