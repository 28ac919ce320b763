#include "engine/render/TextLabel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/FontCache.hpp"

#include <cmath>

namespace eng {

void TextLabel::describe(TypeBuilder<TextLabel>& t) {
    t.field("text", &TextLabel::text)
        .field("font", &TextLabel::font)
        .field("fontSize", &TextLabel::fontSize)
        .field("color", &TextLabel::color)
        .field("alignment", &TextLabel::alignment)
        .field("sortingOrder", &TextLabel::sortingOrder);
}

namespace {
// The average advance of a character relative to the line height, for estimates.
constexpr float typicalAdvance = 0.55f;
} // namespace

float TextLabel::lineHeight() const { return fontSize * std::fabs(transform().lossyScale().y); }

ScreenRect TextLabel::placed(const Camera& camera, Vec2 size) const {
    Vec3 anchor = camera.worldToScreenPoint(transform().position());
    Vec2 s = size * camera.pixelsPerUnit();
    // The anchor is the text's left end, right end or middle: at x 300 with an 80 pixel wide text,
    // the box starts at 300, 220 or 260.
    float x = alignment == TextAlignment::Left    ? anchor.x
              : alignment == TextAlignment::Right ? anchor.x - s.x
                                                  : anchor.x - s.x * 0.5f;
    return {x, anchor.y - s.y * 0.5f, s.x, s.y};
}

ScreenRect TextLabel::screenRect(const Camera& camera) const {
    if (drawnText_ == text && !text.empty()) return placed(camera, drawnSize_);
    float line = lineHeight();
    // For 10 bytes of text and a line height of 0.5 the guess is 0.5 * 0.55 * 10 = 2.75 units wide
    // and one line high. Empty text gets an empty box.
    return placed(camera, {line * typicalAdvance * static_cast<float>(text.size()), text.empty() ? 0.f : line});
}

void TextLabel::draw(RenderContext& ctx, const Camera& camera) {
    float ppu = camera.pixelsPerUnit();
    int pixelSize = ctx.fonts().pixelSizeForLineHeight(font, lineHeight() * ppu);
    Vec3 anchor = camera.worldToScreenPoint(transform().position());
    // An empty box at the anchor: the alignment places the text around it.
    Vec2 drawn = ctx.drawText(text, font, pixelSize, color, {anchor.x, anchor.y, 0.f, 0.f}, direction(alignment), 0);
    // Kept in world units, so the size can be scaled again by the camera's current pixels per
    // unit.
    drawnSize_ = drawn / ppu;
    drawnText_ = text;
}

} // namespace eng
