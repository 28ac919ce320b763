#include "engine/render/ErrorScreen.hpp"

#include "engine/render/RenderContext.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void ErrorScreen::draw(RenderContext& ctx, const std::string& problem) {
    const float w = static_cast<float>(ctx.width()), h = static_cast<float>(ctx.height());
    ctx.fillRect({0.f, 0.f, w, h}, Color::rgb255(20, 16, 30, 235));
    const float line = std::max(14.f, h * 0.035f);
    const ScreenRect title{w * 0.08f, h * 0.55f, w * 0.84f, line * 2.f};
    ctx.drawText(kTitle, "Comfortaa", static_cast<int>(std::lround(line * 1.4f)), Color::rgb255(255, 236, 180), title);
    const ScreenRect body{w * 0.08f, h * 0.2f, w * 0.84f, h * 0.33f};
    ctx.drawText(problem, "Comfortaa", static_cast<int>(std::lround(line * 0.8f)), Color::rgb255(235, 230, 250), body, 0,
                 1, true);
}

} // namespace eng
