#include "engine/render/SaveNotice.hpp"

#include "engine/render/RenderContext.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void SaveNotice::draw(RenderContext& ctx) {
    // Sized by the screen's height, like the interface, and kept narrow enough for 4:3.
    const float h = std::max(18.f, ctx.height() * 0.04f);
    const float w = std::min(ctx.width() * 0.9f, h * 11.f);
    const ScreenRect box{(ctx.width() - w) * 0.5f, ctx.height() - h * 1.4f, w, h};
    ctx.fillRect(box, Color::rgb255(20, 16, 30, 200));
    ctx.drawText(kText, "Comfortaa", static_cast<int>(std::lround(h * 0.55f)), Color::rgb255(255, 236, 180), box);
}

} // namespace eng
