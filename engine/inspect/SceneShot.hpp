#pragma once
#include <string>

struct SDL_Renderer;

namespace eng {

class AdNetwork;
class AssetLocator;
class Scene;

// Draws a scene as the player sees it into `renderer` (a window's or a software target's)
// with the advertisements on screen over it, and saves the picture as a PNG file; false,
// with a log line, when it cannot be saved.
// `storeNotice`, when not empty, is the progress store's line to the player, drawn as the
// window shows it.
bool saveSceneShot(Scene& scene, const AssetLocator& assets, SDL_Renderer* renderer, const std::string& path,
                   const AdNetwork* ads, const std::string& storeNotice = "");

} // namespace eng
