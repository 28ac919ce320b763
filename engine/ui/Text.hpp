#pragma once
#include "engine/render/TextAlignment.hpp"
#include "engine/ui/Graphic.hpp"

#include <string>

namespace eng {

// A text label. `fontSize` is in reference pixels and scales with the canvas; the text is
// placed in the element's box by `alignment` and `verticalAlignment`, and breaks into lines at the box's
// width when `wrap` is on. An outline (`outlineWidth` reference pixels of
// `outlineColor`, 0 for none) keeps white labels readable on bright buttons.
class Text : public Graphic {
public:
    static constexpr const char* defaultFont = "Comfortaa";

    std::string text;
    std::string font = defaultFont;
    int fontSize = 40;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wrap = false;
    Color outlineColor = Color::black();
    float outlineWidth = 0.f;

    static void describe(TypeBuilder<Text>& t);

    void draw(RenderContext& ctx, const ScreenRect& rect) override;
    // The size in screen pixels that the font is drawn at.
    int pixelSize() const;
};

} // namespace eng
