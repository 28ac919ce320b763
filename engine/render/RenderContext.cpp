#include "engine/render/RenderContext.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/render/FontCache.hpp"
#include "engine/render/SpriteTurner.hpp"
#include "engine/render/TextureCache.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {

// Room for the screen shades of a few colours at the largest screens.
constexpr std::size_t kShadeBytes = std::size_t{64} << 20;

SDL_Color sdlColor(Color c) { return {c.byte(c.r), c.byte(c.g), c.byte(c.b), c.byte(c.a)}; }

// A rectangle with negative sides turned around, reporting which axes were mirrored.
ScreenRect upright(const ScreenRect& r, bool& flipX, bool& flipY) {
    ScreenRect out = r;
    // A width of -40 at x = 100 becomes x = 60 and w = 40. The flip is toggled rather than set, so
    // a sprite already flipped shows unmirrored again.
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
    // A 100 × 20 box turned by 90 degrees gets bounds of 20 × 100 around the same centre; the
    // absolute sine and cosine make this hold in every quadrant.
    float bw = c * w + s * h, bh = s * w + c * h;
    Vec2 mid = center();
    return {mid.x - bw * 0.5f, mid.y - bh * 0.5f, bw, bh};
}

RenderContext::RenderContext(SDL_Renderer* renderer, const AssetLocator& assets)
    : renderer_(renderer),
      textures_(std::make_unique<TextureCache>(renderer, assets)),
      fonts_(std::make_unique<FontCache>(renderer, assets)),
      shades_(kShadeBytes) {
    // Textures whose pixels can be read are the software renderer's, which turns slowly.
    if (textures_->readable()) turner_ = std::make_unique<SpriteTurner>(renderer);
}

// unique_ptr needs the complete cache types to delete them, and both are included here.
RenderContext::~RenderContext() = default;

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
    // In a viewport 600 high, a box at y = 100 with h = 50 gets the SDL top 600 - 150 = 450.
    return {r.x, static_cast<float>(height()) - (r.y + r.h), r.w, r.h};
}

bool RenderContext::offScreen(const ScreenRect& r, float degrees) const {
    // Tests the turned box, since a long sprite can reach into the screen only through its
    // rotation.
    return !r.turnedBounds(degrees).overlaps({0.f, 0.f, static_cast<float>(width()), static_cast<float>(height())});
}

void RenderContext::redrawChangesOnly(bool on) {
    if (!on) {
        frame_.reset();
        last_.reset();
    } else if (!frame_) {
        frame_ = std::make_unique<DrawList>();
        last_ = std::make_unique<DrawList>();
    }
    lastFrameShown_ = false;
}

void RenderContext::beginFrame() {
    textures_->nextFrame();
    fonts_->nextFrame();
    shades_.releaseLetGo();
    if (turner_) turner_->nextFrame();
    if (!frame_) return;
    std::swap(frame_, last_);
    frame_->clear();
}

FrameChanges RenderContext::finishFrame() {
    FrameChanges changes;
    if (!frame_) return changes;
    const int w = width(), h = height();
    std::optional<std::vector<SDL_Rect>> areas;
    if (lastFrameShown_ && w == lastWidth_ && h == lastHeight_) areas = frame_->changedSince(*last_, w, h);
    if (!areas) {
        for (const DrawCommand& command : frame_->commands()) run(command, nullptr);
    } else {
        for (const SDL_Rect& area : *areas) {
            for (const DrawCommand& command : frame_->commands())
                if (SDL_HasIntersection(&command.bounds, &area)) run(command, &area);
            changes.areas.push_back({area.x, area.y, area.w, area.h});
        }
        changes.whole = false;
    }
    applyClip(std::nullopt);
    lastFrameShown_ = true;
    lastWidth_ = w, lastHeight_ = h;
    return changes;
}

void RenderContext::setClip(const std::optional<ScreenRect>& clip) {
    clip_ = clip;
    if (!clip && !frame_) applyClip(std::nullopt);
}

void RenderContext::submit(DrawCommand command) {
    if (clip_) {
        // SDL counts rows from the top.
        const float screenHeight = static_cast<float>(height());
        const int x0 = static_cast<int>(std::floor(clip_->x)), x1 = static_cast<int>(std::ceil(clip_->x + clip_->w));
        const int y0 = static_cast<int>(std::floor(screenHeight - (clip_->y + clip_->h)));
        const int y1 = static_cast<int>(std::ceil(screenHeight - clip_->y));
        command.clip = SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    if (frame_) frame_->add(std::move(command), width(), height());
    else run(command, nullptr);
}

void RenderContext::applyClip(const std::optional<SDL_Rect>& clip) {
    if (clip) SDL_RenderSetClipRect(renderer_, &*clip);
    else if (sdlClipped_) SDL_RenderSetClipRect(renderer_, nullptr);
    sdlClipped_ = clip.has_value();
}

void RenderContext::run(const DrawCommand& c, const SDL_Rect* area) {
    std::optional<SDL_Rect> clip = c.clip;
    if (area) {
        SDL_Rect inside = *area;
        if (clip && !SDL_IntersectRect(&*clip, area, &inside)) return;
        clip = inside;
    }
    applyClip(clip);
    const SDL_Color k = c.colour;
    switch (c.kind) {
    case DrawCommand::Kind::Clear:
        SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
        // A clear ignores the clip: inside an area it is a fill that replaces.
        if (!area) {
            SDL_RenderClear(renderer_);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, area);
        }
        break;
    case DrawCommand::Kind::Fill:
        SDL_SetRenderDrawBlendMode(renderer_, c.blend);
        SDL_SetRenderDrawColor(renderer_, k.r, k.g, k.b, k.a);
        SDL_RenderFillRectF(renderer_, &c.place);
        break;
    case DrawCommand::Kind::Copy:
        copy(c);
        break;
    case DrawCommand::Kind::Geometry:
        if (c.texture) {
            SDL_SetTextureColorMod(c.texture, 255, 255, 255); // the vertices carry the tint
            SDL_SetTextureAlphaMod(c.texture, 255);
            SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        }
        // Untextured geometry takes the renderer's draw blend mode: without this, alpha is ignored.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                           c.indices.empty() ? nullptr : c.indices.data(), static_cast<int>(c.indices.size()));
        break;
    }
}

void RenderContext::copy(const DrawCommand& c) {
    const bool turned = c.degrees != 0.0 || c.flip != SDL_FLIP_NONE;
    std::optional<SpriteTurner::Turned> made;
    if (turned && turner_ && !c.source) made = turner_->turn(c.texture, c.picture, c.place, c.degrees, c.flip);
    SDL_Texture* texture = made ? made->texture : c.texture;
    SDL_SetTextureColorMod(texture, c.colour.r, c.colour.g, c.colour.b);
    SDL_SetTextureAlphaMod(texture, c.colour.a);
    SDL_SetTextureBlendMode(texture, c.blend);
    const SDL_Rect* source = c.source ? &*c.source : nullptr;
    if (made)
        SDL_RenderCopyF(renderer_, texture, nullptr, &made->place);
    else if (!turned)
        SDL_RenderCopyF(renderer_, texture, source, &c.place);
    else
        SDL_RenderCopyExF(renderer_, texture, source, &c.place, c.degrees, nullptr, static_cast<SDL_RendererFlip>(c.flip));
}

DrawCommand RenderContext::copyOf(const TexturePool::Entry& image, Color tint, int blend) const {
    DrawCommand command;
    command.texture = image.texture;
    command.picture = image.serial;
    command.colour = sdlColor(tint);
    command.blend = static_cast<SDL_BlendMode>(blend);
    return command;
}

void RenderContext::clear(Color color) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Clear;
    command.colour = sdlColor(color);
    submit(std::move(command));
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
    // Opaque art drawn upright at full strength replaces what lies below: no blending, which
    // in software is most of the cost of a copy.
    const bool replaces = image->opaque && color.a >= 1.f && degrees == 0.f;
    DrawCommand command = copyOf(*image, color, replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    command.place = sdlRect(r);
    command.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on its y-down screen; the game's angles turn counter-clockwise.
    command.degrees = -degrees;
    submit(std::move(command));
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
    const bool replaces = image->opaque && color.a >= 1.f;
    DrawCommand command = copyOf(*image, color, replaces ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    command.source = src;
    command.place = sdlRect(part);
    submit(std::move(command));
}

bool RenderContext::coversScreen(const ScreenRect& r) const {
    return r.x <= 0.f && r.y <= 0.f && r.x + r.w >= static_cast<float>(width()) && r.y + r.h >= static_cast<float>(height());
}

Vec2 RenderContext::drawText(const std::string& text, const std::string& font, int pixelSize, Color color,
                             const ScreenRect& rect, int align, int valign, bool wrap) {
    const TexturePool::Entry* image =
        fonts_->text(text, font, pixelSize, wrap ? static_cast<int>(rect.w) : 0, align);
    if (!image) return {};
    // A fully transparent text is not drawn but still reports its size, so layout does not shift
    // during a fade.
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
    // Fill and edge colours are already in the image; white leaves them as they are and only the
    // opacity changes.
    if (color.a > 0.f) placeText(*image, margin, {1.f, 1.f, 1.f, color.a}, rect, align, valign);
    // An image 120 wide with a margin of 4 reports 112, the text alone.
    return {static_cast<float>(image->width - 2 * margin), static_cast<float>(image->height - 2 * margin)};
}

void RenderContext::placeText(const TexturePool::Entry& image, int margin, Color tintBy, const ScreenRect& rect,
                              int align, int valign) {
    // The text itself, without the margin around it, is what is aligned in the box.
    float w = static_cast<float>(image.width - 2 * margin), h = static_cast<float>(image.height - 2 * margin);
    float x = align < 0 ? rect.x : align > 0 ? rect.x + rect.w - w : rect.x + (rect.w - w) * 0.5f;
    float y = valign < 0 ? rect.y : valign > 0 ? rect.y + rect.h - h : rect.y + (rect.h - h) * 0.5f;
    // Whole pixels keep the glyphs crisp.
    float m = static_cast<float>(margin);
    DrawCommand command = copyOf(image, tintBy, SDL_BLENDMODE_BLEND);
    command.place = sdlRect({std::round(x) - m, std::round(y) - m, w + 2.f * m, h + 2.f * m});
    submit(std::move(command));
}

Vec2 RenderContext::measureText(const std::string& text, const std::string& font, int pixelSize, float wrapWidth) {
    // Measuring rasterises the text through the same cache as drawing, and the wrap width loses
    // its fraction.
    const TexturePool::Entry* image = fonts_->text(text, font, pixelSize, static_cast<int>(wrapWidth), 0);
    return image ? Vec2{static_cast<float>(image->width), static_cast<float>(image->height)} : Vec2{};
}

void RenderContext::fillRect(const ScreenRect& rect, Color color) {
    if (color.a < 1.f && coversScreen(rect)) return shadeScreen(color);
    DrawCommand command;
    command.kind = DrawCommand::Kind::Fill;
    command.colour = sdlColor(color);
    command.place = sdlRect(rect);
    submit(std::move(command));
}

// A see-through colour over the whole screen (a dimmed game behind a panel) is a copy of a
// screen of that colour at a constant strength: in software that mixes several pixels at once,
// where a blended fill mixes one at a time.
void RenderContext::shadeScreen(Color color) {
    const SDL_Color c = sdlColor(color);
    const Uint32 rgb = Uint32{c.r} << 16 | Uint32{c.g} << 8 | c.b;
    const int w = width(), h = height();
    const std::string key = std::to_string(rgb) + '@' + std::to_string(w) + 'x' + std::to_string(h);
    const TexturePool::Entry* shade = shades_.find(key);
    if (!shade) {
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!texture) return;
        const std::vector<Uint32> pixels(static_cast<size_t>(w) * h, rgb);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
        shade = &shades_.add(key, texture, w, h);
    }
    DrawCommand command = copyOf(*shade, {1.f, 1.f, 1.f, color.a}, SDL_BLENDMODE_BLEND);
    command.place = {0.f, 0.f, static_cast<float>(w), static_cast<float>(h)};
    submit(std::move(command));
}

void RenderContext::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    Vec2 along = (to - from).normalized();
    // Equal ends give no direction to widen, so nothing is drawn.
    if (along == Vec2{}) return;
    Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f);
    const float xy[8] = {from.x + side.x, from.y + side.y, to.x + side.x, to.y + side.y,
                         to.x - side.x,   to.y - side.y,   from.x - side.x, from.y - side.y};
    const Color colors[4] = {color, color, color, color};
    // The corners run around the band, so both triangles share the diagonal from 0 to 2.
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(xy, colors, 4, quad, 6);
}

void RenderContext::drawTriangles(const float* xy, const Color* colors, int vertexCount, const int* indices,
                                  int indexCount) {
    if (vertexCount < 3) return;
    float screenHeight = static_cast<float>(height());
    DrawCommand command;
    command.kind = DrawCommand::Kind::Geometry;
    command.vertices.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i)
        command.vertices[i] = {{xy[2 * i], screenHeight - xy[2 * i + 1]}, sdlColor(colors[i]), {0.f, 0.f}};
    if (indices) command.indices.assign(indices, indices + indexCount);
    submit(std::move(command));
}

void RenderContext::drawSpriteFan(const std::string& sprite, const ScreenRect& rect, const std::vector<Vec2>& shares,
                                  Color tint) {
    if (shares.size() < 3) return;
    DrawCommand command;
    command.kind = DrawCommand::Kind::Geometry;
    if (!sprite.empty()) {
        const TexturePool::Entry* image = textures_->entry(sprite, rect.w, rect.h);
        if (!image) return;
        command.texture = image->texture;
        command.picture = image->serial;
    }
    const SDL_Color c = sdlColor(tint);
    const float screenHeight = static_cast<float>(height());
    for (Vec2 share : shares) {
        const SDL_FPoint at{rect.x + share.x * rect.w, screenHeight - (rect.y + share.y * rect.h)};
        command.vertices.push_back({at, c, {share.x, 1.f - share.y}}); // texture rows run from the top
    }
    for (int i = 1; i + 1 < static_cast<int>(shares.size()); ++i) command.indices.insert(command.indices.end(), {0, i, i + 1});
    submit(std::move(command));
}

} // namespace eng
