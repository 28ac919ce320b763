#include "engine/render/SaveNotice.hpp"

#include "engine/render/RenderContext.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void SaveNotice::draw(RenderContext& ctx, const std::string& text) {
    // Sized by the screen's height, like the interface; a long line (a file's path) shrinks
    // to stay between the menus' corner buttons.
    const float h = std::max(18.f, ctx.height() * 0.04f);
    const float room = ctx.width() * 0.7f;
    int font = static_cast<int>(std::lround(h * 0.55f));
    float textWidth = ctx.measureText(text, "Comfortaa", font).x;
    if (textWidth > room - h && textWidth > 0.f) {
        font = std::max(6, static_cast<int>(std::floor(font * (room - h) / textWidth)));
        textWidth = ctx.measureText(text, "Comfortaa", font).x;
    }
    const float w = std::min(room, textWidth + h);
    const ScreenRect box{(ctx.width() - w) * 0.5f, ctx.height() - h * 1.4f, w, h};
    ctx.fillRect(box, Color::rgb255(20, 16, 30, 200));
    ctx.drawText(text, "Comfortaa", font, Color::rgb255(255, 236, 180), box);
}

} // namespace eng
