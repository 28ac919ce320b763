#include "engine/inspect/SceneShot.hpp"

#include "engine/ads/AdNetwork.hpp"
#include "engine/render/Letterbox.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/render/SaveNotice.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/WorldRenderer.hpp"

namespace eng {

bool saveSceneShot(Scene& scene, const AssetLocator& assets, SDL_Renderer* renderer, const std::string& path,
                   const AdNetwork* ads, const std::string& storeNotice) {
    RenderContext ctx(renderer, assets);
    WorldRenderer().render(scene, ctx);
    if (ads) ads->draw(ctx);
    if (!storeNotice.empty()) SaveNotice::draw(ctx, storeNotice);
    Letterbox::paintBars(renderer);
    return Screenshot::save(renderer, path);
}

} // namespace eng
