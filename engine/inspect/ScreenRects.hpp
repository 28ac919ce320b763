#pragma once
#include "engine/render/RenderContext.hpp"

#include <optional>
#include <string>

namespace eng {

class GameObject;

// Where an object shows on the screen, in pixels from the bottom-left corner: taps aimed
// at an element (the input script's click) and the state dump's rect ask here. Each module
// that draws things adds a finder; the finder added last is asked first, so a module that
// knows its elements better (the interface) takes precedence over the general ones.
class ScreenRects {
public:
    using Finder = std::optional<ScreenRect> (*)(const GameObject&);
    // Adding a finder again changes nothing.
    static void add(Finder finder);
    // The rectangle of the object as drawn, or nothing when no finder knows it.
    static std::optional<ScreenRect> of(const GameObject& object);
    // The same for the object at this path of the active scene, or for an element of the
    // full-screen ad on screen ("Ads/Interstitial/CloseButton", "Ads/Rewarded/CloseButton").
    static std::optional<ScreenRect> ofPath(const std::string& path);
};

} // namespace eng
