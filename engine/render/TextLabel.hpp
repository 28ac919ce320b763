#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/TextAlignment.hpp"
#include "engine/render/WorldDrawable.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>

namespace eng {

// A line (or lines, split at '\n') of text standing in the world, upright, with its line
// height given in world units and scaled by the object's vertical scale. The object's
// position is the left end, the middle or the right end of the text by `alignment`,
// vertically centred.
class TextLabel : public WorldDrawable {
public:
    std::string text;
    std::string font = "Comfortaa";
    float fontSize = 0.5f;
    Color color = Color::white();
    TextAlignment alignment = TextAlignment::Center;

    static void describe(TypeBuilder<TextLabel>& t);

    void draw(RenderContext& ctx, const Camera& camera) override;
    // As last drawn; before the first drawing, estimated from the number of characters.
    ScreenRect screenRect(const Camera& camera) const override;

private:
    float lineHeight() const;
    // The rectangle of a text `size` world units large, placed by the alignment.
    ScreenRect placed(const Camera& camera, Vec2 size) const;

    Vec2 drawnSize_{};   // world units, from the last drawing
    std::string drawnText_; // the text that size belongs to
};

} // namespace eng
