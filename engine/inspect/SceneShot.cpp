/*
 * Renders one still of a scene in layers, the world first and the overlays after it, then saves
 * the renderer's picture.
 */
#include "engine/inspect/SceneShot.hpp"

#include "engine/ads/AdNetwork.hpp"
#include "engine/render/Letterbox.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/SaveNotice.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/WorldRenderer.hpp"

namespace eng {

bool saveSceneShot(Scene& scene, const AssetLocator& assets, SDL_Renderer* renderer, const std::string& path,
                   const AdNetwork* ads, bool saveNotice) {
    RenderContext ctx(renderer, assets);
    WorldRenderer().render(scene, ctx);
    if (ads) ads->draw(ctx);
    if (saveNotice) SaveNotice::draw(ctx);
    // Painted after the world, the ads and the notice, so that nothing they drew stays on top of
    // the bars.
    Letterbox::paintBars(renderer);
    return Screenshot::save(renderer, path);
}

} // namespace eng
