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
// `saveNotice` adds the notice that progress cannot be saved yet, as the window shows it.
bool saveSceneShot(Scene& scene, const AssetLocator& assets, SDL_Renderer* renderer, const std::string& path,
                   const AdNetwork* ads, bool saveNotice = false);

} // namespace eng
