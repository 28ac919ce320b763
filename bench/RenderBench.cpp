// One software-rendered frame of a busy screen at 1280 x 720: 20 sprites, 30 interface
// labels and a particle effect, drawn the way a headless screenshot is.
#include "engine/runtime/Engine.hpp"
#include "engine/app/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/SoftwareTarget.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/WorldRenderer.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <benchmark/benchmark.h>

namespace {

// Adds the camera, sprites, effect and labels to a scene that is already active. Positions and
// counts are fixed, so each repetition builds the same layout.
void buildBusyScreen(eng::Scene& scene) {
    auto& camera = scene.createObject("Main Camera");
    camera.setTag("MainCamera");
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<eng::Camera>();
    const char* goo[] = {"goo_green", "goo_blue", "goo_pink", "goo_yellow", "goo_purple"};
    for (int i = 0; i < 20; ++i) {
        auto& o = scene.createObject("Sprite" + std::to_string(i));
        // Row and picture both follow i % 5, so each goo colour keeps its own row: i = 6 and i =
        // 11 are both blue at y = -1.6.
        o.transform().setPosition({-8.f + 0.85f * i, (i % 5) * 1.6f - 3.2f, 0});
        auto& s = o.addComponent<eng::SpriteRenderer>();
        // Sprite 0 is the background: its order of -100 puts it behind the others, which stack by
        // index.
        s.sprite = {i == 0 ? "bg_level" : goo[i % 5]};
        s.size = i == 0 ? eng::Vec2{19.2f, 10.8f} : eng::Vec2{1.4f, 1.4f};
        s.sortingOrder = i == 0 ? -100 : i;
    }
    auto& effect = scene.createObject("Confetti").addComponent<eng::ParticleEffect>();
    effect.sprite = {"particle_square"};
    effect.burstCount = 120;
    effect.loop = true;
    auto& canvas = scene.createObject("Canvas");
    canvas.addComponent<eng::Canvas>();
    canvas.addComponent<eng::RectTransform>();
    for (int i = 0; i < 30; ++i) {
        auto& o = scene.createObject("Label" + std::to_string(i), &canvas);
        auto& rect = o.addComponent<eng::RectTransform>();
        // Four columns 480 apart, with integer division giving the row. Label 29 is column 1, row
        // 7, at (-220, -390). At 420 by 90 the labels leave gaps of 60 and 30, so they do not
        // overlap.
        rect.setAnchoredPosition({-700.f + 480.f * (i % 4), 450.f - 120.f * (i / 4)});
        rect.setSizeDelta({420, 90});
        auto& label = o.addComponent<eng::Text>();
        label.text = "Level " + std::to_string(i + 1) + ": 3 stars";
        label.outlineWidth = 3;
    }
}

void BM_SoftwareFrameOfABusyScreen(benchmark::State& state) {
    eng::registerEngineComponents();
    // Must agree with the SoftwareTarget size below, so that layout and drawing use the same
    // screen.
    eng::Screen::setSize(1280, 720);
    // The real assets give sprites and fonts; the objects come below.
    eng::AssetLocator assets(PLINKORA_ASSETS, PLINKORA_GENERATED);
    // Has to come before the move into the engine; from then on the locator is reached through
    // engine.assets().
    assets.addFolder(eng::AssetKind::Scene, PLINKORA_BENCH_SCENES);
    eng::Engine engine(std::move(assets), eng::BuildSettings({"BusyScreen"}),
                       eng::Services::doubles(std::make_unique<eng::MemoryStore>()));
    engine.start("BusyScreen");
    // Needs the scene that start() has just made active.
    buildBusyScreen(engine.activeScene());
    eng::SoftwareTarget target(1280, 720);
    // Draws through the target's renderer, so the target is declared first and outlives the
    // context.
    eng::RenderContext ctx(target.renderer(), engine.assets());
    eng::WorldRenderer renderer;
    // Asks for the active scene on each call rather than holding a reference to it.
    auto draw = [&] { renderer.render(engine.activeScene(), ctx); };
    for (int i = 0; i < 5; ++i) engine.frame(1.f / 60.f, draw); // fills the sprite and text caches
    for (auto _ : state) engine.frame(1.f / 60.f, draw);
}
BENCHMARK(BM_SoftwareFrameOfABusyScreen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
