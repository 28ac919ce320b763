#include "engine/ui/Canvas.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/Screen.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::Awake() { gameObject().scene().system<UiSystem>(); }

float Canvas::scaleFactor() const {
    Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return scaleFor(screen, referenceResolution, matchWidthOrHeight);
}

float Canvas::scaleFor(Vec2 screen, Vec2 reference, float matchWidthOrHeight) {
    if (screen.x <= 0.f || screen.y <= 0.f || reference.x <= 0.f || reference.y <= 0.f) return 1.f;
    // Blending the two ratios in log space keeps a half-way match fair to both: a screen
    // twice as wide and half as high as the reference stays at scale 1.
    float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    float byWidth = std::log2(screen.x / reference.x);
    float byHeight = std::log2(screen.y / reference.y);
    const float matched = std::exp2(byWidth + (byHeight - byWidth) * match);
    // The whole reference box stays on screen: on a screen narrower (or flatter) than the
    // reference the interface shrinks instead of pushing panels off the edges.
    return std::min({matched, screen.x / reference.x, screen.y / reference.y});
}

} // namespace eng
