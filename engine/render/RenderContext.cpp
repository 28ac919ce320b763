#include "engine/render/RenderContext.hpp"

#include "engine/render/FontCache.hpp"
#include "engine/render/TextureCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {

SDL_Color sdlColor(Color c) { return {c.byte(c.r), c.byte(c.g), c.byte(c.b), c.byte(c.a)}; }

void tint(SDL_Texture* texture, Color c) {
    SDL_SetTextureColorMod(texture, c.byte(c.r), c.byte(c.g), c.byte(c.b));
    SDL_SetTextureAlphaMod(texture, c.byte(c.a));
}

// A rectangle with negative sides turned around, reporting which axes were mirrored.
ScreenRect upright(const ScreenRect& r, bool& flipX, bool& flipY) {
    ScreenRect out = r;
    if (out.w < 0) {
        out.x += out.w;
        out.w = -out.w;
        flipX = !flipX;
    }
    if (out.h < 0) {
        out.y += out.h;
        out.h = -out.h;
        flipY = !flipY;
    }
    return out;
}

} // namespace

ScreenRect ScreenRect::turnedBounds(float degrees) const {
    if (degrees == 0.f) return *this;
    float radians = degrees * 3.14159265f / 180.f;
    float c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
    float bw = c * w + s * h, bh = s * w + c * h;
    Vec2 mid = center();
    return {mid.x - bw * 0.5f, mid.y - bh * 0.5f, bw, bh};
}

RenderContext::RenderContext(SDL_Renderer* renderer, const AssetLocator& assets)
    : renderer_(renderer),
      textures_(std::make_unique<TextureCache>(renderer, assets)),
      fonts_(std::make_unique<FontCache>(renderer, assets)) {}

RenderContext::~RenderContext() { SDL_DestroyTexture(shade_.texture); }

// The game's screen is the renderer's viewport (all of the output unless letterboxed).
int RenderContext::width() const {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    return viewport.w;
}

int RenderContext::height() const {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    return viewport.h;
}

SDL_FRect RenderContext::sdlRect(const ScreenRect& r) const {
    return {r.x, static_cast<float>(height()) - (r.y + r.h), r.w, r.h};
}

bool RenderContext::offScreen(const ScreenRect& r, float degrees) const {
    return !r.turnedBounds(degrees).overlaps({0.f, 0.f, static_cast<float>(width()), static_cast<float>(height())});
}

void RenderContext::beginFrame() { textures_->nextFrame(); }

void RenderContext::clear(Color color) {
    SDL_Color c = sdlColor(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void RenderContext::drawSprite(const std::string& sprite, const ScreenRect& rect, float degrees, Color color,
                               bool flipX, bool flipY) {
    ScreenRect r = upright(rect, flipX, flipY);
    if (color.a <= 0.f || offScreen(r, degrees)) return;
    // Art across the whole screen (a level's background) is most of a software frame: it is
    // rasterised at its drawn size and placed on whole pixels, so that it is copied, not resampled.
    const bool wholeScreen = degrees == 0.f && coversScreen(r);
    if (wholeScreen) r = {std::round(r.x), std::round(r.y), std::round(r.w), std::round(r.h)};
    const TexturePool::Entry* image = textures_->entry(sprite, r.w, r.h, wholeScreen);
    if (!image) return;
    // Drawn at its own size, from the same top-left corner, when it was rasterised at the
    // whole pixels of this one.
    if (image->width == TextureCache::wholeSize(r.w) && image->height == TextureCache::wholeSize(r.h)) {
        r.y += r.h - static_cast<float>(image->height);
        r.w = static_cast<float>(image->width);
        r.h = static_cast<float>(image->height);
    }
    prepare(*image, color, degrees);
    SDL_FRect dst = sdlRect(r);
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on its y-down screen; the game's angles turn counter-clockwise.
    SDL_RenderCopyExF(renderer_, image->texture, nullptr, &dst, -degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void RenderContext::drawSpritePart(const std::string& sprite, const ScreenRect& rect, float u0, float v0, float u1,
                                   float v1, Color color) {
    bool flipX = false, flipY = false;
    ScreenRect r = upright(rect, flipX, flipY);
    u0 = std::clamp(u0, 0.f, 1.f), u1 = std::clamp(u1, 0.f, 1.f);
    v0 = std::clamp(v0, 0.f, 1.f), v1 = std::clamp(v1, 0.f, 1.f);
    if (color.a <= 0.f || u1 <= u0 || v1 <= v0 || offScreen(r, 0.f)) return;
    const TexturePool::Entry* image = textures_->entry(sprite, r.w, r.h);
    if (!image) return;
    const int tw = image->width, th = image->height;
    // Texture rows run from the top, the shown share is measured from the bottom.
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround((1.f - v1) * th)), 0, 0};
    src.w = static_cast<int>(std::lround(u1 * tw)) - src.x;
    src.h = static_cast<int>(std::lround((1.f - v0) * th)) - src.y;
    if (src.w <= 0 || src.h <= 0) return;
    ScreenRect part{r.x + u0 * r.w, r.y + v0 * r.h, (u1 - u0) * r.w, (v1 - v0) * r.h};
    prepare(*image, color, 0.f);
    SDL_FRect dst = sdlRect(part);
    SDL_RenderCopyF(renderer_, image->texture, &src, &dst);
}

bool RenderContext::coversScreen(const ScreenRect& r) const {
    return r.x <= 0.f && r.y <= 0.f && r.x + r.w >= static_cast<float>(width()) && r.y + r.h >= static_cast<float>(height());
}

// Opaque art drawn upright at full strength replaces what lies below: no blending, which
// in software is most of the cost of a copy.
void RenderContext::prepare(const TexturePool::Entry& image, Color color, float degrees) {
    tint(image.texture, color);
    const bool replaces = image.opaque && color.a >= 1.f && degrees == 0.f;
    SDL_SetTextureBlendMode(image.texture, replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

Vec2 RenderContext::drawText(const std::string& text, const std::string& font, int pixelSize, Color color,
                             const ScreenRect& rect, int align, int valign, bool wrap) {
    const TexturePool::Entry* image =
        fonts_->text(text, font, pixelSize, wrap ? static_cast<int>(rect.w) : 0, align);
    if (!image) return {};
    if (color.a > 0.f) placeText(*image, 0, color, rect, align, valign);
    return {static_cast<float>(image->width), static_cast<float>(image->height)};
}

Vec2 RenderContext::drawOutlinedText(const std::string& text, const std::string& font, int pixelSize, Color color,
                                     Color edge, float outline, const ScreenRect& rect, int align, int valign,
                                     bool wrap) {
    const TexturePool::Entry* image = fonts_->outlinedText(text, font, pixelSize, wrap ? static_cast<int>(rect.w) : 0,
                                                           align, color, edge, outline);
    if (!image) return {};
    int margin = FontCache::outlineMargin(outline);
    if (color.a > 0.f) placeText(*image, margin, {1.f, 1.f, 1.f, color.a}, rect, align, valign);
    return {static_cast<float>(image->width - 2 * margin), static_cast<float>(image->height - 2 * margin)};
}

void RenderContext::placeText(const TexturePool::Entry& image, int margin, Color tintBy, const ScreenRect& rect,
                              int align, int valign) {
    // The text itself, without the margin around it, is what is aligned in the box.
    float w = static_cast<float>(image.width - 2 * margin), h = static_cast<float>(image.height - 2 * margin);
    float x = align < 0 ? rect.x : align > 0 ? rect.x + rect.w - w : rect.x + (rect.w - w) * 0.5f;
    float y = valign < 0 ? rect.y : valign > 0 ? rect.y + rect.h - h : rect.y + (rect.h - h) * 0.5f;
    tint(image.texture, tintBy);
    // Whole pixels keep the glyphs crisp.
    float m = static_cast<float>(margin);
    SDL_FRect dst = sdlRect({std::round(x) - m, std::round(y) - m, w + 2.f * m, h + 2.f * m});
    SDL_RenderCopyF(renderer_, image.texture, nullptr, &dst);
}

Vec2 RenderContext::measureText(const std::string& text, const std::string& font, int pixelSize, float wrapWidth) {
    const TexturePool::Entry* image = fonts_->text(text, font, pixelSize, static_cast<int>(wrapWidth), 0);
    return image ? Vec2{static_cast<float>(image->width), static_cast<float>(image->height)} : Vec2{};
}

void RenderContext::fillRect(const ScreenRect& rect, Color color) {
    if (color.a < 1.f && coversScreen(rect)) return shadeScreen(color);
    SDL_Color c = sdlColor(color);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect dst = sdlRect(rect);
    SDL_RenderFillRectF(renderer_, &dst);
}

// A see-through colour over the whole screen (a dimmed game behind a panel) is a copy of a
// screen of that colour at a constant strength: in software that mixes several pixels at once,
// where a blended fill mixes one at a time.
void RenderContext::shadeScreen(Color color) {
    const SDL_Color c = sdlColor(color);
    const Uint32 rgb = Uint32{c.r} << 16 | Uint32{c.g} << 8 | c.b;
    const int w = width(), h = height();
    if (!shade_.texture || shade_.width != w || shade_.height != h || shade_.colour != rgb) {
        SDL_DestroyTexture(shade_.texture);
        shade_ = {SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h), w, h, rgb};
        if (!shade_.texture) return;
        const std::vector<Uint32> pixels(static_cast<size_t>(w) * h, shade_.colour);
        SDL_UpdateTexture(shade_.texture, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(shade_.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetTextureAlphaMod(shade_.texture, c.a);
    SDL_RenderCopy(renderer_, shade_.texture, nullptr, nullptr);
}

void RenderContext::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    Vec2 along = (to - from).normalized();
    if (along == Vec2{}) return;
    Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f);
    const float xy[8] = {from.x + side.x, from.y + side.y, to.x + side.x, to.y + side.y,
                         to.x - side.x,   to.y - side.y,   from.x - side.x, from.y - side.y};
    const Color colors[4] = {color, color, color, color};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(xy, colors, 4, quad, 6);
}

void RenderContext::drawTriangles(const float* xy, const Color* colors, int vertexCount, const int* indices,
                                  int indexCount) {
    if (vertexCount < 3) return;
    float screenHeight = static_cast<float>(height());
    std::vector<SDL_Vertex> vertices(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i)
        vertices[i] = {{xy[2 * i], screenHeight - xy[2 * i + 1]}, sdlColor(colors[i]), {0.f, 0.f}};
    // Untextured geometry takes the renderer's draw blend mode: without this, alpha is ignored.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), vertexCount, indices, indices ? indexCount : 0);
}

} // namespace eng
