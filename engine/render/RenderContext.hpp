#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/TexturePool.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_Rect;

namespace eng {

class AssetLocator;
class TextureCache;
class FontCache;
class DrawList;
class SpriteTurner;
struct DrawCommand;

// A rectangle in screen pixels from the bottom-left corner, y up (the game's screen space).
struct ScreenRect {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool overlaps(const ScreenRect& o) const { return x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h; }
    // The upright box around this rectangle turned by `degrees` about its centre.
    ScreenRect turnedBounds(float degrees) const;
};

// What a finished frame changed on the screen, in SDL's pixels of the game's screen
// (top-left origin).
struct FrameChanges {
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };
    bool whole = true;       // anything may have changed
    std::vector<Area> areas; // else only these; none when the frame is the last one again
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

    // Keeps each frame's drawing until finishFrame(), which then draws only where the frame
    // differs from the last one: for a target that keeps its pixels from frame to frame.
    void redrawChangesOnly(bool on);
    // Tells the caches that a new frame of a running picture is being drawn.
    void beginFrame();
    // Draws what a frame kept back (if it kept any) and says what changed.
    FrameChanges finishFrame();
    // The next frame is drawn whole: what the target holds is no longer the last frame.
    void redrawWhole() { lastFrameShown_ = false; }
    // Later drawing reaches only inside `clip` (none: everywhere).
    void setClip(const std::optional<ScreenRect>& clip);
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
    // A fan of triangles around `shares[0]` over `rect`, each point a share of the box (0..1,
    // y up), showing the same share of the sprite (a plain colour when `sprite` is empty).
    void drawSpriteFan(const std::string& sprite, const ScreenRect& rect, const std::vector<Vec2>& shares, Color tint);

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
    // A copy of a picture, tinted, and mixed with what lies below by `blend`.
    DrawCommand copyOf(const TexturePool::Entry& image, Color tint, int blend) const;
    // Draws a call now, or keeps it for finishFrame().
    void submit(DrawCommand command);
    // Draws a call, inside `area` when one is given.
    void run(const DrawCommand& command, const SDL_Rect* area);
    void applyClip(const std::optional<SDL_Rect>& clip);
    // Draws a picture's copy, turned by our own turning where SDL's would be slow.
    void copy(const DrawCommand& command);

    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FontCache> fonts_;
    // Turns sprites where SDL would turn them slowly (in software); null elsewhere.
    std::unique_ptr<SpriteTurner> turner_;
    // Screen-sized colours that shadeScreen lays over the screen.
    TexturePool shades_;
    std::optional<ScreenRect> clip_;
    bool sdlClipped_ = false; // the renderer holds a clip of ours
    // The frame being drawn and the last one, when frames are kept.
    std::unique_ptr<DrawList> frame_, last_;
    bool lastFrameShown_ = false; // the target holds what last_ drew
    int lastWidth_ = 0, lastHeight_ = 0;
};

} // namespace eng
