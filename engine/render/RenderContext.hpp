#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/TexturePool.hpp"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;

namespace eng {

class AssetLocator;
class TextureCache;
class FontCache;

// A rectangle in screen pixels from the bottom-left corner, y up (the game's screen space).
struct ScreenRect {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool overlaps(const ScreenRect& o) const { return x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h; }
    // The upright box around this rectangle turned by `degrees` about its centre.
    ScreenRect turnedBounds(float degrees) const;
};

// Everything a drawing pass needs: the SDL renderer (window or software surface), the
// screen size, and cached rasterised sprites and text. All positions given to it are in
// the game's screen space (bottom-left origin, y up); it converts to SDL's once.
class RenderContext {
public:
    RenderContext(SDL_Renderer* renderer, const AssetLocator& assets);
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;
    ~RenderContext();

    SDL_Renderer* sdl() const { return renderer_; }
    int width() const;
    int height() const;

    // Tells the caches that a new frame of a running picture is being drawn.
    void beginFrame();
    // Fills the whole target with one colour.
    void clear(Color color);

    // Draws a sprite rasterised at the drawn size (cached), rotated about the rectangle's
    // centre by `degrees` counter-clockwise, tinted by `tint`.
    void drawSprite(const std::string& sprite, const ScreenRect& rect, float degrees = 0.f,
                    Color tint = Color::white(), bool flipX = false, bool flipY = false);
    // Draws part of a sprite: `u0..u1`, `v0..v1` is the shown share of the source (0..1,
    // v from the bottom), laid over the same share of `rect` (for fill amounts).
    void drawSpritePart(const std::string& sprite, const ScreenRect& rect, float u0, float v0, float u1, float v1,
                        Color tint = Color::white());
    // Draws text in a font at a pixel size; `wrapWidth` > 0 wraps lines. Returns the size drawn.
    // `align` is -1 left, 0 centre, 1 right inside `rect`; vertical: -1 bottom, 0 middle, 1 top.
    Vec2 drawText(const std::string& text, const std::string& font, int pixelSize, Color color, const ScreenRect& rect,
                  int align = 0, int valign = 0, bool wrap = false);
    // The same text filled with `color` inside an outline `outline` pixels wide of `edge`,
    // drawn as one picture made once.
    Vec2 drawOutlinedText(const std::string& text, const std::string& font, int pixelSize, Color color, Color edge,
                          float outline, const ScreenRect& rect, int align = 0, int valign = 0, bool wrap = false);
    // The size `text` would take.
    Vec2 measureText(const std::string& text, const std::string& font, int pixelSize, float wrapWidth = 0.f);
    // Plain shapes for effects and lines.
    void fillRect(const ScreenRect& rect, Color color);
    void drawLine(Vec2 from, Vec2 to, float width, Color color);
    // A triangle fan or strip of coloured vertices (lines, trails, radial fills).
    void drawTriangles(const float* xy, const Color* colors, int vertexCount, const int* indices, int indexCount);

    TextureCache& textures() { return *textures_; }
    FontCache& fonts() { return *fonts_; }

private:
    // Copies a rasterised text, `margin` pixels larger than the text on every side, into
    // its place in `rect`.
    void placeText(const TexturePool::Entry& image, int margin, Color tintBy, const ScreenRect& rect, int align,
                   int valign);
    // The same rectangle in SDL's pixels (top-left origin, y down).
    SDL_FRect sdlRect(const ScreenRect& rect) const;
    // True when nothing of the rectangle, turned by `degrees`, reaches the target.
    bool offScreen(const ScreenRect& rect, float degrees) const;
    // True when the rectangle covers all of the target.
    bool coversScreen(const ScreenRect& rect) const;
    void shadeScreen(Color color);
    // Tints a sprite's texture and picks how it mixes with what lies below.
    void prepare(const TexturePool::Entry& image, Color color, float degrees);

    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontCache> fonts_;
    // The screen-sized colour that shadeScreen lays over the screen.
    struct Shade {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::uint32_t colour = 0; // 0xRRGGBB
    } shade_;
};

} // namespace eng
