/*
 * Answers where an object shows by asking a shared list of finder functions, which add() fills and
 * of() walks from the newest back. ofPath() first turns a path into an object of the active scene,
 * except for ad paths, which the ad service answers.
 */
#include "engine/inspect/ScreenRects.hpp"

#include "engine/runtime/Services.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
std::vector<ScreenRects::Finder>& finders() {
    static std::vector<ScreenRects::Finder> f;
    return f;
}
} // namespace

void ScreenRects::add(Finder finder) {
    auto& all = finders();
    // Function pointers compare by address, so a repeated finder keeps its first position and its
    // precedence.
    if (std::find(all.begin(), all.end(), finder) == all.end()) all.push_back(finder);
}

std::optional<ScreenRect> ScreenRects::of(const GameObject& object) {
    const auto& all = finders();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (auto rect = (*it)(object)) return rect;
    return std::nullopt;
}

std::optional<ScreenRect> ScreenRects::ofPath(const std::string& path) {
    // Tested before the ad branch, so ad paths give nothing without a host either.
    if (!SceneManager::host()) return std::nullopt;
    // A full-screen ad lies over the scene, its elements named under "Ads/".
    if (path.rfind("Ads/", 0) == 0) return Services::theAds().rectOf(path);
    const GameObject* object = SceneManager::activeScene().findByPath(path);
    return object ? of(*object) : std::nullopt;
}

} // namespace eng
