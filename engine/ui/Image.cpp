#include "engine/ui/Image.hpp"

#include "engine/core/Transform.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/RenderContext.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

void Image::describe(TypeBuilder<Image>& t) {
    t.field("sprite", &Image::sprite);
    describeGraphic(t);
    t.field("imageType", &Image::imageType)
        .field("fillMethod", &Image::fillMethod)
        .field("fillAmount", &Image::fillAmount)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillClockwise", &Image::fillClockwise)
        .field("preserveAspect", &Image::preserveAspect);
}

namespace {
constexpr float kPi = 3.14159265f;
// Radial fills are drawn as a fan of slices this many degrees wide; it divides 45, so
// the box's corners are always corners of the fan.
constexpr float kSliceDegrees = 5.f;

// Where a ray from the centre of the unit box at `degrees` leaves it, in shares of the box.
Vec2 onBoxEdge(float degrees) {
    float a = degrees * kPi / 180.f;
    Vec2 d{std::cos(a), std::sin(a)};
    // Stretches the direction until its longer component is 0.5, which puts the point on the box's
    // edge. At 45 degrees both components are about 0.707, so reach is about 0.707 and the point
    // is the corner (1, 1).
    float reach = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * reach, 0.5f + d.y * reach};
}

} // namespace

// A radial fill matches neither branch and keeps the full share. With fillAmount 0.3 from the
// right, u0 becomes 0.7 and u1 stays 1.
Image::Share Image::fillShare() const {
    Share s;
    if (!filled()) return s;
    float f = std::clamp(fillAmount, 0.f, 1.f);
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == 1) s.u0 = 1.f - f;
        else s.u1 = f;
    } else if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == 1) s.v0 = 1.f - f;
        else s.v1 = f;
    }
    return s;
}

ScreenRect Image::filledRect(const ScreenRect& rect) const {
    Share s = fillShare();
    return {rect.x + s.u0 * rect.w, rect.y + s.v0 * rect.h, (s.u1 - s.u0) * rect.w, (s.v1 - s.v0) * rect.h};
}

void Image::draw(RenderContext& ctx, const ScreenRect& rect) {
    Color c = drawColor();
    if (c.a <= 0.f) return;
    // Must come before the sprite test: drawRadial() handles colour and sprite alike, while
    // fillShare() would give a radial fill the whole box.
    if (filled() && fillMethod == FillMethod::Radial360) return drawRadial(ctx, rect, c);
    if (sprite.empty()) return ctx.fillRect(filledRect(rect), c);
    if (!filled()) return ctx.drawSprite(sprite.name, rect, transform().rotationZ(), c);
    Share s = fillShare();
    ctx.drawSpritePart(sprite.name, rect, s.u0, s.v0, s.u1, s.v1, c);
}

void Image::drawRadial(RenderContext& ctx, const ScreenRect& rect, Color c) {
    float sweep = std::clamp(fillAmount, 0.f, 1.f) * 360.f;
    if (sweep <= 0.f || rect.w <= 0.f || rect.h <= 0.f) return;
    static constexpr float kStart[4] = {-90.f, 0.f, 90.f, 180.f}; // bottom, right, top, left
    float start = kStart[std::clamp(fillOrigin, 0, 3)];
    float turn = fillClockwise ? -1.f : 1.f;

    std::vector<Vec2> fan{{0.5f, 0.5f}};
    for (float done = 0.f;; done += kSliceDegrees) {
        float at = std::min(done, sweep);
        fan.push_back(onBoxEdge(start + turn * at));
        if (at >= sweep) break;
    }
    ctx.drawSpriteFan(sprite.name, rect, fan, c);
}

} // namespace eng
