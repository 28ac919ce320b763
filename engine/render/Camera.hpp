#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/render/Ray.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {

class Scene;

// An orthographic view of the world, centred on the object's position (x, y). It shows
// the play area, 2 × orthographicSize world units high and `playAreaAspect` times that
// wide, whole on every screen: a wider screen shows more of the world at the sides, a
// narrower one more above and below. `playAreaAspect` 0 keeps the height fixed whatever
// the width. Screen points are pixels of eng::Screen from the bottom-left corner, y up.
class Camera : public Component {
public:
    static constexpr float kDesignAspect = 16.f / 9.f;

    float orthographicSize = 5.f;
    float playAreaAspect = kDesignAspect;
    Color backgroundColor = Color::rgb255(12, 17, 38);
    float depth = 0.f;

    static void describe(TypeBuilder<Camera>& t);

    // The first active camera on an object tagged "MainCamera" in the active scene, else
    // its first active camera; nullptr when there is none or no game is running.
    static Camera* main();
    // The same choice within one scene.
    static Camera* mainOf(const Scene& scene);
    // The same without keeping the answer.
    static Camera* findMain(const Scene& scene);

    // The screen in pixels.
    Vec2 viewportSize() const;
    float aspect() const;
    // The world units shown across and up the screen.
    float viewWidth() const { return viewHeight() * aspect(); }
    float viewHeight() const;
    float pixelsPerUnit() const;

    // World point under a screen point; z is the camera's z plus `screen.z`.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // Screen point of a world point; z is the distance in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;
    // The ray from the screen point along the way the camera faces.
    Ray screenPointToRay(Vec2 screen) const;
    // The screen rectangle of a world box centred on `center`.
    ScreenRect worldToScreenRect(Vec2 center, Vec2 size) const;
};

} // namespace eng
