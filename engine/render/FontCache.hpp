#pragma once
#include "engine/core/Color.hpp"
#include "engine/render/TexturePool.hpp"

#include <cstddef>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class AssetLocator;
struct FontLibrary;

// Fonts by name and pixel size, and rasterised texts. A font name is looked up as given,
// then as its bold and regular faces ("Comfortaa" is Comfortaa-Bold), falling back to
// DejaVuSans. The font library is opened and started on the first text drawn. Texts are rasterised in
// white and tinted when drawn, so a fading or recoloured text keeps its texture.
class FontCache {
public:
    static constexpr std::size_t defaultCapacity = std::size_t{32} << 20;
    static constexpr const char* fallbackFont = "DejaVuSans";

    FontCache(SDL_Renderer* renderer, const AssetLocator& assets, std::size_t capacityBytes = defaultCapacity);
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // The font at this pixel size; nullptr when not even the fallback can be opened.
    TTF_Font* font(const std::string& name, int pixelSize);
    // `text` rasterised in white; `wrapWidth` > 0 breaks lines at that many pixels, and
    // `align` (-1 left, 0 centre, 1 right) places the lines of a multi-line text.
    // nullptr for an empty text or a missing font.
    const TexturePool::Entry* text(const std::string& text, const std::string& font, int pixelSize, int wrapWidth = 0,
                                   int align = 0);
    // `text` filled with `fill` inside an outline `outline` pixels wide of `edge`, made once
    // into one texture that reaches outlineMargin(outline) pixels past the text on every
    // side; drawn with only its opacity changed.
    const TexturePool::Entry* outlinedText(const std::string& text, const std::string& font, int pixelSize,
                                           int wrapWidth, int align, Color fill, Color edge, float outline);
    static int outlineMargin(float outline);
    // The distance between two lines' baselines, in pixels.
    int lineHeight(const std::string& font, int pixelSize);
    // The pixel size whose line height comes closest to `pixels`.
    int pixelSizeForLineHeight(const std::string& font, float pixels);

    std::size_t textBytes() const { return texts_.bytes(); }
    // A new frame is being drawn: texts let go before it are destroyed.
    void nextFrame() { texts_.releaseLetGo(); }

private:
    bool started();
    // The key of a text in the pool, and its white glyphs (owned by the caller; nullptr when
    // it cannot be drawn).
    static std::string keyOf(const std::string& text, const std::string& font, int pixelSize, int wrapWidth, int align);
    SDL_Surface* rasterise(const std::string& text, const std::string& font, int pixelSize, int wrapWidth, int align);
    const TexturePool::Entry* keep(const std::string& key, SDL_Surface* surface);
    const std::string& fileOf(const std::string& name);

    SDL_Renderer* renderer_;
    const FontLibrary* ttf_ = nullptr; // SDL_ttf, opened with the first text
    const AssetLocator& assets_;
    bool started_ = false;
    bool unavailable_ = false; // the font library would not start
    std::unordered_map<std::string, std::string> files_; // name -> font file ("" when none)
    std::unordered_map<std::string, TTF_Font*> fonts_;   // "name@size"
    std::unordered_map<std::string, float> lineRatio_;   // name -> line height / pixel size
    TexturePool texts_;
};

} // namespace eng
