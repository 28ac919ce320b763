#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {

// The root of a screen-space interface. Its elements are laid out in reference pixels of
// a 1920 × 1080 screen and scaled to the real one: `matchWidthOrHeight` 1 follows the
// height (a wider phone gets more room at the sides), 0 the width, values between blend
// the two; whatever the match, the whole reference box stays on screen, so a 4:3 screen
// shows it smaller with room above and below. Canvases with a higher `sortingOrder` draw
// above and take taps first.
class Canvas : public Component {
public:
    static constexpr Vec2 defaultReferenceResolution{1920.f, 1080.f};

    Vec2 referenceResolution = defaultReferenceResolution;
    float matchWidthOrHeight = 1.f;
    int sortingOrder = 0;

    static void describe(TypeBuilder<Canvas>& t);

    // Starts the scene's interface system, which handles taps and draws the canvases.
    void Awake() override;

    // Screen pixels per reference pixel on the current screen.
    float scaleFactor() const;
    // The same for any screen and reference size.
    static float scaleFor(Vec2 screen, Vec2 reference, float matchWidthOrHeight);
};

} // namespace eng
