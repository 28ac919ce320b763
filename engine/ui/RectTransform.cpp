#include "engine/ui/RectTransform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/device/Screen.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Canvas.hpp"

#include <cmath>

namespace eng {

// Anchors and pivots are fractions of a rectangle; places and sizes are in reference
// pixels, within a hundred screens.
void RectTransform::describe(TypeBuilder<RectTransform>& t) {
    constexpr NumberRange fraction{-100.0, 100.0}, pixels{-100000.0, 100000.0};
    t.field("anchorMin", &RectTransform::anchorMin_, fraction)
        .field("anchorMax", &RectTransform::anchorMax_, fraction)
        .field("pivot", &RectTransform::pivot_, fraction)
        .field("anchoredPosition", &RectTransform::anchoredPosition_, pixels)
        .field("sizeDelta", &RectTransform::sizeDelta_, pixels);
}

namespace {
ScreenRect wholeScreen() { return {0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// The canvas scale for an element, or the default canvas' for an element outside any.
float canvasScale(const GameObject& o) {
    if (const Canvas* canvas = o.getComponentInParent<Canvas>()) return canvas->scaleFactor();
    return Canvas::scaleFor({wholeScreen().w, wholeScreen().h}, Canvas::defaultReferenceResolution, 1.f);
}
} // namespace

RectTransform::Placement RectTransform::parentPlacement() const {
    const GameObject* parent = gameObject().parent();
    // Only the direct parent is tried; if it has no RectTransform, the element is laid out in the
    // whole screen.
    if (const RectTransform* up = parent ? parent->getComponent<RectTransform>() : nullptr) return up->place();
    float k = canvasScale(gameObject());
    ScreenRect screen = wholeScreen();
    return {screen, screen.center(), {k, k}};
}

RectTransform::Placement RectTransform::place() const {
    // A canvas is the whole screen, whatever its fields say.
    if (const Canvas* canvas = getComponent<Canvas>()) {
        float k = canvas->scaleFactor();
        ScreenRect screen = wholeScreen();
        return {screen, screen.center(), {k, k}};
    }
    Placement parent = parentPlacement();
    const ScreenRect& p = parent.rect;
    Vec2 lo{p.x + anchorMin_.x * p.w, p.y + anchorMin_.y * p.h};
    Vec2 hi{p.x + anchorMax_.x * p.w, p.y + anchorMax_.y * p.h};
    // Anchors at 0.5 in an 800 by 600 parent of scale 2 give no span, so a sizeDelta of 100 by 100
    // makes a box of 200 by 200 pixels around (400, 300).
    Vec2 size{hi.x - lo.x + sizeDelta_.x * parent.scale.x, hi.y - lo.y + sizeDelta_.y * parent.scale.y};
    Vec2 anchorPoint{lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
    Vec2 pivotPoint{anchorPoint.x + anchoredPosition_.x * parent.scale.x,
                    anchorPoint.y + anchoredPosition_.y * parent.scale.y};

    Vec3 own = transform().localScale();
    // The absolute value keeps the box's size from turning negative when the object is mirrored by
    // a negative scale.
    Vec2 k{std::fabs(own.x) * pressScale_, std::fabs(own.y) * pressScale_};
    size = {size.x * k.x, size.y * k.y};
    // Scaling comes after the pivot point is fixed, so the box grows or shrinks around it. The
    // same factors go into the returned scale, which carries them on to the children.
    ScreenRect rect{pivotPoint.x - pivot_.x * size.x, pivotPoint.y - pivot_.y * size.y, size.x, size.y};
    return {rect, pivotPoint, {parent.scale.x * k.x, parent.scale.y * k.y}};
}

ScreenRect RectTransform::screenRect() const { return place().rect; }

Vec2 RectTransform::contentScale() const { return place().scale; }

Vec2 RectTransform::screenPosition() const { return place().pivotPoint; }

void RectTransform::setScreenPosition(Vec2 screenPoint) {
    // Adds only the missing distance, so the anchors and the pivot need not be solved for.
    anchoredPosition_ += screenToAnchored(screenPoint - screenPosition());
}

Vec2 RectTransform::screenToAnchored(Vec2 screenDelta) const {
    // The parent's scale, not the element's own, because place() multiplies anchoredPosition by
    // it: at scale 2, 30 pixels become 15 units. An axis with no scale gives 0 instead of a
    // division by zero.
    Vec2 k = parentPlacement().scale;
    return {k.x > 0.f ? screenDelta.x / k.x : 0.f, k.y > 0.f ? screenDelta.y / k.y : 0.f};
}

} // namespace eng
