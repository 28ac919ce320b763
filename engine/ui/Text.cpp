/*
 * Draws a label at a size that follows the canvas: font size and outline width are both multiplied
 * by the rect's vertical content scale, or by 1 when there is no rect, so they grow together.
 */
#include "engine/ui/Text.hpp"

#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void Text::describe(TypeBuilder<Text>& t) {
    t.field("text", &Text::text).field("font", &Text::font).field("fontSize", &Text::fontSize);
    describeGraphic(t);
    t.field("alignment", &Text::alignment)
        .field("verticalAlignment", &Text::verticalAlignment)
        .field("wrap", &Text::wrap)
        .field("outlineColor", &Text::outlineColor)
        .field("outlineWidth", &Text::outlineWidth);
}

int Text::pixelSize() const {
    const RectTransform* rt = rectTransform();
    float scale = rt ? rt->contentScale().y : 1.f;
    // Rounded to the nearest pixel and never below 1: a fontSize of 40 at scale 0.5 gives 20,
    // while at scale 0.01 the product 0.4 rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
}

void Text::draw(RenderContext& ctx, const ScreenRect& rect) {
    if (text.empty()) return;
    Color c = drawColor();
    int size = pixelSize();
    int align = direction(alignment), valign = direction(verticalAlignment);
    if (outlineWidth > 0.f) {
        const RectTransform* rt = rectTransform();
        float width = outlineWidth * (rt ? rt->contentScale().y : 1.f);
        ctx.drawOutlinedText(text, font, size, c, outlineColor, width, rect, align, valign, wrap);
    } else {
        ctx.drawText(text, font, size, c, rect, align, valign, wrap);
    }
}

} // namespace eng
