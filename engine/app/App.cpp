#include "engine/app/App.hpp"

#include "engine/runtime/AssetFolders.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/inspect/SceneShot.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/inspect/StateDump.hpp"
#include "engine/app/Window.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/SdlMixerDevice.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/QualitySettings.hpp"
#include "engine/net/SdlLinkOpener.hpp"
#include "engine/render/ErrorScreen.hpp"
#include "engine/render/Letterbox.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/SaveNotice.hpp"
#include "engine/render/SoftwareTarget.hpp"
#include "engine/render/WorldRenderer.hpp"
#include "engine/scene_io/BuildSettings.hpp"
#include "engine/scene_io/LoadError.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/store/SqliteStore.hpp"

#include <SDL.h>
#include <nlohmann/json.hpp>

#ifdef __EMSCRIPTEN__
#include "engine/device/BrowserVibration.hpp"
#include "engine/net/BrowserHttpClient.hpp"

#include <emscripten.h>
#else
#include "engine/device/SdlVibration.hpp"
#include "engine/net/CurlHttpClient.hpp"
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

namespace eng {
namespace {
// The longest a headless frame waits for the network.
constexpr float kReplySeconds = 10.f;
// The seed of a headless run that names none.
constexpr std::uint32_t kHeadlessSeed = 12345u;
// The most frames a window runs to catch up with real time before it shows one: a slower
// machine slows the game down rather than letting it jump.
constexpr int kMostFramesOwed = 4;
// The share of a frame's time by which a frame may be played early.
constexpr double kEarlyShare = 0.25;

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string oneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The store is a file of its own: a device, a pipe or a folder is never opened as one.
void checkStoreFile(const std::string& path) {
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    if (!path.empty() && type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular)
        throw UsageError("--store: \"" + path + "\" is not a file");
}

void checkWritable(const std::string& flag, const std::string& path) {
    if (path.empty()) return;
    std::ofstream probe(path, std::ios::app);
    if (!probe) throw UsageError(flag + ": cannot write to \"" + path + "\"");
}

#ifdef __EMSCRIPTEN__
// The page's one game, which the browser keeps running after main has returned.
App* g_browserApp = nullptr;

using DeviceHttpClient = BrowserHttpClient;
using DeviceVibration = BrowserVibration;

// The page that served the game hosts its leaderboard service too.
std::string leaderboardAddress(const Settings&) { return emscripten_run_script_string("location.origin"); }

// There is no program file to look beside: the generated sounds sit beside the assets, as
// the web build lays out its data (at the root of the page's data file).
AssetFolders assetFolders(const std::string& assetsDir) {
    AssetFolders folders;
    folders.assets = assetsDir.empty() ? "/assets" : assetsDir;
    folders.generated = (std::filesystem::path(folders.assets).parent_path() / "generated").string();
    return folders;
}
#else
using DeviceHttpClient = CurlHttpClient;
using DeviceVibration = SdlVibration;

std::string leaderboardAddress(const Settings& settings) { return settings.text("leaderboardUrl"); }

AssetFolders assetFolders(const std::string& assetsDir) { return AssetFolders::find(assetsDir); }
#endif
} // namespace

#ifdef __EMSCRIPTEN__
// For the page's own tests and tools; the text lasts until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* plinkora_state() {
    static std::string text;
    text = App::browserState();
    return text.c_str();
}
#endif

int App::run(int argc, char** argv, const GameSetup& setup) {
    try {
        Options options = CommandLine::parse(argc, argv);
        if (options.help) {
            std::cout << CommandLine::usage();
            return 0;
        }
#ifdef __EMSCRIPTEN__
        if (!options.headless) {
            // The browser shows each frame after main has returned, so the game outlives it.
            auto* app = new App(std::move(options), setup);
            g_browserApp = app;
            app->begin();
            emscripten_set_main_loop_arg(&App::browserFrame, app, 0, false);
            return 0;
        }
#endif
        App app(std::move(options), setup);
        app.play();
        if (const std::string unsaved = app.unsavedProgress(); !unsaved.empty()) {
            std::cerr << "plinkora: progress not saved to the store: " << unsaved << '\n';
            return kProgressNotSaved;
        }
        return 0;
    } catch (const Window::NoDisplay& e) {
        std::cerr << "plinkora: no display to open a window on (" << e.what()
                  << "); use --headless to run without one\n";
        return 2;
    } catch (const UsageError& e) {
        std::cerr << "plinkora: " << e.what() << '\n';
        return 2;
    } catch (const LoadError& e) {
        std::cerr << firstLine(e.what()) << '\n';
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "plinkora: " << firstLine(e.what()) << '\n';
        return 1;
    }
}

App::App(Options options, const GameSetup& setup) : options_(std::move(options)), setup_(setup) {}

App::~App() {
    // The drawing, the engine's services and sounds go before the window ends SDL.
    drawContext_.reset();
    engine_.reset();
    Log::setFile("");
}

void App::play() {
    begin();
    if (options_.headless)
        runHeadless();
    else
        runWindowed();
    finish();
}

void App::begin() {
    prepare();
    // The window and the sound device come before the first scene wakes, so that a sound
    // played on waking is heard.
    if (!options_.headless) openWindow();
    try {
        engine_->start(options_.scene.empty() ? "0" : options_.scene);
    } catch (const LoadError& e) {
        if (window_) showError(e.what());
        throw;
    }
}

// Everything that can be wrong with the arguments or the data (but the first scene) is
// found here, before a window opens.
void App::prepare() {
    AssetFolders folders = assetFolders(options_.assetsDir);
    std::error_code ec;
    if (folders.assets.empty() || !std::filesystem::is_directory(folders.assets, ec))
        throw UsageError(options_.assetsDir.empty() ? "no assets folder beside the game; name one with --assets DIR"
                                                    : "--assets: no folder \"" + options_.assetsDir + "\"");
    settings_ = Settings::load(folders.assets + "/settings.json", options_.settingsPath);
    BuildSettings build = BuildSettings::load(folders.assets + "/build_settings.json");
    if (!options_.inputPath.empty()) script_ = InputScript::load(options_.inputPath);
    checkWritable("--log", options_.logPath);
    if (!Log::setFile(options_.logPath)) throw UsageError("--log: cannot write to \"" + options_.logPath + "\"");
    checkStoreFile(options_.storePath);

    RunSetup run;
    run.settings = &settings_;
    // A portrait --size is letterboxed like a portrait window.
    const Letterbox::Area game = Letterbox::area(options_.width, options_.height);
    run.screenWidth = game.w;
    run.screenHeight = game.h;
    // A headless run repeats exactly; a played game gets a fresh sequence each time. Either
    // way every scene wakes with a seed of its own, drawn from this one.
    run.seed = options_.seed;
    if (!run.seed) run.seed = options_.headless ? kHeadlessSeed : std::random_device{}();

    engine_ = setup_.makeEngine(AssetLocator(folders.assets, folders.generated), std::move(build), makeServices(), run);
}

void App::openWindow() {
    window_ = std::make_unique<Window>(options_.width, options_.height, "Plinkora");
    Audio::setDevice(SdlMixerDevice::open());
}

std::unique_ptr<Services> App::makeServices() const {
    if (!options_.headless) {
        auto services = Services::real(options_.storePath.empty() ? SqliteStore::defaultPath() : options_.storePath);
        services->useWeb(std::make_unique<DeviceHttpClient>(), leaderboardAddress(settings_));
        services->links = std::make_unique<SdlLinkOpener>();
        services->vibration = std::make_unique<DeviceVibration>();
        services->ads = Services::adsFor(settings_);
        return services;
    }
    // Headless runs never touch the player's own progress, nor the network unless asked.
    std::unique_ptr<KeyValueStore> store;
    if (options_.storePath.empty()) store = std::make_unique<MemoryStore>();
    else store = std::make_unique<SqliteStore>(options_.storePath);
    return Services::headless(std::move(store), settings_,
                              options_.network ? std::make_unique<DeviceHttpClient>() : nullptr);
}

void App::frame(long index, float seconds, const std::function<void()>& draw) {
    script_.feed(index);
    engine_->frame(seconds, draw);
}

// Fixed frame times, and no drawing except the last frame when a screenshot is wanted.
// Without --frames the run lasts until the input script is done (one frame without one).
void App::runHeadless() {
    const long total = options_.frames.value_or(script_.lastFrame() + 2);
    std::unique_ptr<SoftwareTarget> target;
    if (!options_.screenshotPath.empty()) {
        target = std::make_unique<SoftwareTarget>(options_.width, options_.height);
        Letterbox::apply(target->renderer());
    }
    const std::function<void()> none;
    const std::function<void()> shoot = [&] { screenshot(target->renderer()); };
    for (long i = 0; i < total; ++i) {
        // With the network, each reply comes on the frame after its request, so a run repeats.
        if (options_.network) engine_->services().http->awaitReplies(kReplySeconds);
        frame(i, options_.dt, target && i == total - 1 ? shoot : none);
        if (!engine_->dataProblem().empty()) throw LoadError(engine_->dataProblem());
    }
    if (target && total == 0) shoot();
}

// Frames of the same fixed time as a headless run, so that a game played in a window
// replays exactly: as many as the real time that passed holds (a replay skipping ahead runs
// several for each), drawing only the last; ends when the window closes (or after --frames).
void App::runWindowed() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (windowedFrame()) holdFrameRate(frequency);
    const double played = static_cast<double>(SDL_GetPerformanceCounter() - firstCounter_) / frequency;
    // How smoothly the window kept up, for whoever looks into the log.
    if (played > 0.0)
        Log::write("shown: " + std::to_string(shownFrames_) + " frames in " + oneDecimal(played) + " s (" +
                   oneDecimal(static_cast<double>(shownFrames_) / played) + " a second)");
    if (shownFrames_ > 0)
        Log::write("unchanged: " + std::to_string(unchangedFrames_) + " of them showed the frame before again");
    if (!options_.screenshotPath.empty()) screenshot(window_->renderer());
}

// One turn of the window's loop: the events, then the frames the time since the last turn
// holds; false once the window closed or --frames ran out.
bool App::windowedFrame() {
    if (!drawContext_) {
        drawContext_ = std::make_unique<RenderContext>(window_->renderer(), engine_->assets());
        drawContext_->redrawChangesOnly(window_->keepsPixels());
        world_ = std::make_unique<WorldRenderer>();
        lastCounter_ = firstCounter_ = SDL_GetPerformanceCounter();
        owedSeconds_ = options_.dt; // the first frame shows at once
    }
    const auto framesLeft = [this] { return !options_.frames || windowedFrames_ < *options_.frames; };
    if (!framesLeft() || !window_->pollEvents()) return false;
    if (window_->takeRepaint()) drawContext_->redrawWhole();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double step = options_.dt;
    const Uint64 now = SDL_GetPerformanceCounter();
    owedSeconds_ = std::min(owedSeconds_ + static_cast<double>(now - lastCounter_) / frequency, kMostFramesOwed * step);
    lastCounter_ = now;
    // A frame nearly due is played now: the pacing wakes the loop about when a frame is due,
    // and a turn that found it a hair early would show nothing until the next one.
    const int due = static_cast<int>(owedSeconds_ / step + kEarlyShare);
    owedSeconds_ -= due * step;
    const int frames = due * Time::fastForward();
    const std::function<void()> none;
    const std::function<void()> draw = [this] { drawWindow(); };
    for (int k = 0; k < frames && framesLeft(); ++k) frame(windowedFrames_++, options_.dt, k == frames - 1 ? draw : none);
    if (frames > 0) {
        window_->present(changes_);
        ++shownFrames_;
        if (!changes_.whole && changes_.areas.empty()) ++unchangedFrames_;
    }
    return true;
}

void App::drawWindow() {
    drawContext_->beginFrame();
    world_->render(engine_->activeScene(), *drawContext_);
    engine_->services().ads->draw(*drawContext_);
    if (const std::string notice = engine_->services().store->notice(); !notice.empty())
        SaveNotice::draw(*drawContext_, notice);
    if (!engine_->dataProblem().empty()) ErrorScreen::draw(*drawContext_, engine_->dataProblem());
    changes_ = drawContext_->finishFrame();
}

#ifdef __EMSCRIPTEN__
std::string App::browserState() {
    if (!g_browserApp || !g_browserApp->engine_) return "{}";
    nlohmann::json state = StateDump::capture(*g_browserApp->engine_, g_browserApp->flags());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(g_browserApp->window_->renderer(), &w, &h);
    const Letterbox::Area area = Letterbox::area(w, h);
    state["area"] = {area.x, area.y, area.w, area.h};
    state["drawn"] = {w, h};
    return state.dump();
}

void App::browserFrame(void* app) {
    try {
        if (!static_cast<App*>(app)->windowedFrame()) emscripten_cancel_main_loop();
    } catch (const std::exception& e) {
        // A frame that fails is reported and the game stops where it stands.
        std::cerr << "plinkora: " << firstLine(e.what()) << '\n';
        emscripten_cancel_main_loop();
    }
}
#endif

// A first scene whose files are broken: the window says so until it is closed.
void App::showError(const std::string& problem) {
    RenderContext ctx(window_->renderer(), engine_->assets());
    for (long i = 0; (!options_.frames || i < *options_.frames) && window_->pollEvents(); ++i) {
        ErrorScreen::draw(ctx, firstLine(problem));
        window_->present();
        SDL_Delay(50);
    }
}

// Vsync is not always honoured (virtual displays, some drivers): the loop never runs faster
// than the display shows, and reduced quality spares the battery at its own lower rate.
void App::holdFrameRate(double frequency) {
    const int rate = FramePacer::framesPerSecond(window_->refreshRate(), QualitySettings::maxFramesPerSecond());
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
    const double wait = pacer_.waitAfterFrame(now, rate);
    // Whole milliseconds, rounded up, so that the rate is never exceeded.
    if (wait > 0.0) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000.0)));
}

void App::screenshot(SDL_Renderer* renderer) {
    screenshotSaved_ = saveSceneShot(engine_->activeScene(), engine_->assets(), renderer, options_.screenshotPath,
                                     engine_->services().ads.get(), engine_->services().store->notice());
}

void App::finish() {
    if (!options_.screenshotPath.empty() && !screenshotSaved_)
        throw UsageError("--screenshot: cannot write \"" + options_.screenshotPath + "\"");
    if (!options_.dumpPath.empty()) {
        nlohmann::json state = StateDump::capture(*engine_, flags());
        if (setup_.dumpEntries) state.update(setup_.dumpEntries());
        if (!StateDump::write(state, options_.dumpPath))
            throw UsageError("--dump: cannot write \"" + options_.dumpPath + "\"");
    }
    Log::flush();
    if (!Log::fileWritten()) throw UsageError("--log: cannot write \"" + options_.logPath + "\"");
}

std::string App::unsavedProgress() {
    KeyValueStore& store = *engine_->services().store;
    store.retrySaving(true);
    return store.saveProblem();
}

nlohmann::json App::flags() const { return setup_.flags ? setup_.flags() : nlohmann::json::object(); }

} // namespace eng
