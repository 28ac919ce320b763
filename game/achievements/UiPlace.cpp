/*
 * Converts between screen pixels and canvas units, so that callers can read, move and create
 * objects without asking which kind they hold. Reading divides by the canvas scale and writing
 * multiplies by it: at scale 2 a pivot at pixel (400, 300) reads as (200, 150) and is written back
 * as (400, 300).
 */
#include "game/achievements/UiPlace.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {
namespace {
float canvasScale(const eng::GameObject& object) {
    const eng::Canvas* canvas = object.getComponentInParent<eng::Canvas>();
    const float k = canvas ? canvas->scaleFactor() : 1.f;
    // A scale of zero or less counts as 1, because reading a place divides by it.
    return k > 0.f ? k : 1.f;
}
} // namespace

eng::Vec3 UiPlace::of(const eng::GameObject& object) {
    const eng::RectTransform* rect = object.getComponent<eng::RectTransform>();
    if (!rect) return object.transform().position();
    const float k = canvasScale(object);
    const eng::Vec2 pivot = rect->screenPosition();
    return {pivot.x / k, pivot.y / k, object.transform().position().z};
}

void UiPlace::put(eng::GameObject& object, eng::Vec3 place) {
    eng::RectTransform* rect = object.getComponent<eng::RectTransform>();
    if (!rect) return object.transform().setPosition(place);
    const float k = canvasScale(object);
    // Only x and y are used for an interface element; the z of the place is dropped.
    rect->setScreenPosition({place.x * k, place.y * k});
}

eng::GameObject* UiPlace::spawnOver(const eng::GameObject& near, const std::string& prefab, eng::Vec3 place) {
    const eng::Canvas* canvas = near.getComponentInParent<eng::Canvas>();
    eng::GameObject* parent = canvas ? &canvas->gameObject() : nullptr;
    eng::GameObject* made = eng::SceneManager::instantiate(prefab, place, {}, parent);
    // The place was passed to instantiate unscaled; put applies the scale of the canvas the new
    // object now stands on.
    if (made) put(*made, place);
    return made;
}

} // namespace game
