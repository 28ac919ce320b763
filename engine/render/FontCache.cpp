/*
 * Turns text into textures and keeps them, so that a string drawn every frame is rasterised once.
 * A request becomes a key for the texture pool; on a miss `rasterise` opens the font at that size
 * and draws the glyphs, and `keep` uploads them. Outlined text is first composed in memory from
 * several copies of the glyphs. The font library starts on first need, and failures to start it,
 * find a file or open a font are remembered, so they are neither retried nor logged again.
 */
#include "engine/render/FontCache.hpp"

#include "engine/core/AssetLocator.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/FontLibrary.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace {
// Limits both the sizes fonts are opened at and those worked out from line heights.
constexpr int largestPixelSize = 1024;
// Line heights are measured once per font at this size; outline fonts scale evenly.
constexpr int measuringSize = 100;
} // namespace

FontCache::FontCache(SDL_Renderer* renderer, const AssetLocator& assets, std::size_t capacityBytes)
    : renderer_(renderer), assets_(assets), texts_(capacityBytes) {}

FontCache::~FontCache() {
    texts_.clear();
    if (!started_) return;
    // Null entries stand for fonts that would not open. The others must be closed before `quit`
    // shuts down the library.
    for (auto& [key, f] : fonts_)
        if (f) ttf_->closeFont(f);
    ttf_->quit();
}

bool FontCache::started() {
    // Tried once only: after a failure `unavailable_` stays set, and every later call returns
    // false at once.
    if (!started_ && !unavailable_) {
        ttf_ = FontLibrary::get();
        started_ = ttf_ && ttf_->init() == 0;
        unavailable_ = !started_;
        if (ttf_ && unavailable_) Log::write(std::string("text cannot be drawn: ") + SDL_GetError());
    }
    return started_;
}

const std::string& FontCache::fileOf(const std::string& name) {
    auto it = files_.find(name);
    if (it != files_.end()) return it->second;
    std::string file;
    // The exact name comes first: "Title" tries Title, then Title-Bold, then Title-Regular.
    for (const std::string& candidate : {name, name + "-Bold", name + "-Regular"})
        if (auto found = assets_.find(AssetKind::Font, candidate)) {
            file = *found;
            break;
        }
    if (file.empty() && name != fallbackFont) {
        Log::write("font " + name + " not found, using " + fallbackFont);
        // Recurses one level at most, since a missing fallback font takes the other branch.
        file = fileOf(fallbackFont);
    } else if (file.empty()) {
        Log::write("font " + name + " not found: no text can be drawn");
    }
    // An empty result is stored too, so a missing font is searched for and logged once.
    return files_[name] = file;
}

TTF_Font* FontCache::font(const std::string& name, int pixelSize) {
    // Clamped before the key is built, so requests for 2000 and 1024 share one open font.
    pixelSize = std::clamp(pixelSize, 1, largestPixelSize);
    std::string key = name + '@' + std::to_string(pixelSize);
    // A hit may be null, which records an earlier failure to open.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!started()) return nullptr;
    const std::string& file = fileOf(name);
    TTF_Font* opened = file.empty() ? nullptr : ttf_->openFont(file.c_str(), pixelSize);
    if (!file.empty() && !opened) Log::write("font " + file + " cannot be opened: " + SDL_GetError());
    return fonts_[key] = opened;
}

namespace {
// Line alignment only matters when there are several lines.
int effectiveAlign(const std::string& text, int wrapWidth, int align) {
    // A single unwrapped line gets 0 whatever was asked, so its left, centred and right versions
    // share one texture.
    return wrapWidth == 0 && text.find('\n') == std::string::npos ? 0 : align;
}

// Offsets of the outline's copies of the glyphs: the eight compass directions.
constexpr float kRing[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                               {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};

// Glyph coverage laid over what is there, kept premultiplied by opacity.
struct Layers {
    int width, height;
    std::vector<float> rgba; // premultiplied

    // Uses only the glyphs' opacity and takes the colour from `c`. White at half coverage over
    // opaque black gives 0.5 + 0 × 0.5 = 0.5 for each colour and 0.5 + 1 × 0.5 = 1 for opacity.
    // Nothing is clipped: the caller must make the layer large enough for the glyphs at their
    // offset.
    void lay(const SDL_Surface& glyphs, int atX, int atY, Color c) {
        for (int y = 0; y < glyphs.h; ++y) {
            // The pitch counts bytes and may exceed four per pixel, so rows are stepped in bytes
            // before the cast.
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs.pixels) + y * glyphs.pitch);
            for (int x = 0; x < glyphs.w; ++x) {
                float a = c.a * static_cast<float>(row[x] >> 24) / 255.f;
                if (a <= 0.f) continue;
                float* p = &rgba[4 * (static_cast<size_t>(y + atY) * width + (x + atX))];
                p[0] = c.r * a + p[0] * (1.f - a);
                p[1] = c.g * a + p[1] * (1.f - a);
                p[2] = c.b * a + p[2] * (1.f - a);
                p[3] = a + p[3] * (1.f - a);
            }
        }
    }
    // Straight colour and opacity, as the renderer blends them.
    void writeTo(SDL_Surface& out) const {
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out.pixels) + y * out.pitch);
            for (int x = 0; x < width; ++x) {
                const float* p = &rgba[4 * (static_cast<size_t>(y) * width + x)];
                auto byte = [](float v) { return static_cast<Uint32>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
                float a = p[3];
                // Dividing by the opacity undoes the premultiplication: a stored 0.25 at opacity
                // 0.5 is colour 0.5, byte 128. Pixels with no opacity skip the division by zero.
                row[x] = a > 0.f ? (byte(a) << 24) | (byte(p[0] / a) << 16) | (byte(p[1] / a) << 8) | byte(p[2] / a)
                                 : 0;
            }
        }
    }
};
} // namespace

// Holds every argument that shapes the glyphs; leaving one out would return a texture made for
// other settings.
std::string FontCache::keyOf(const std::string& text, const std::string& font, int pixelSize, int wrapWidth,
                             int align) {
    return font + '\n' + std::to_string(pixelSize) + '\n' + std::to_string(wrapWidth) + '\n' + std::to_string(align) +
           '\n' + text;
}

// Returns a new surface that the caller must free, or null on failure.
SDL_Surface* FontCache::rasterise(const std::string& text, const std::string& fontName, int pixelSize, int wrapWidth,
                                  int align) {
    TTF_Font* f = font(fontName, pixelSize);
    if (!f) return nullptr;
    // Alignment is a setting of the open font, which other texts share, so it is set before each
    // rendering. Negative is left, 0 centre, positive right.
    ttf_->setFontWrappedAlign(f, align < 0 ? TTF_WRAPPED_ALIGN_LEFT : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                                             : TTF_WRAPPED_ALIGN_CENTER);
    // A wrap width of 0 breaks lines only at newlines.
    return ttf_->renderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                            static_cast<Uint32>(wrapWidth));
}

// Takes over the surface, which must not be null, and frees it whether or not the upload works.
// After a failed upload nothing is stored, so the next request tries again.
const TexturePool::Entry* FontCache::keep(const std::string& key, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &texts_.add(key, texture, w, h);
}

const TexturePool::Entry* FontCache::text(const std::string& text, const std::string& fontName, int pixelSize,
                                          int wrapWidth, int align) {
    if (text.empty()) return nullptr;
    // A negative width would turn into a huge one in the cast to Uint32.
    wrapWidth = std::max(wrapWidth, 0);
    align = effectiveAlign(text, wrapWidth, align);
    std::string key = keyOf(text, fontName, pixelSize, wrapWidth, align);
    if (const TexturePool::Entry* hit = texts_.find(key)) return hit;
    SDL_Surface* surface = rasterise(text, fontName, pixelSize, wrapWidth, align);
    return surface ? keep(key, surface) : nullptr;
}

// Rounds up so that the ring's rounded offsets fit: an outline of 1.5 shifts copies by up to 2
// pixels and gets a margin of 2.
int FontCache::outlineMargin(float outline) { return static_cast<int>(std::ceil(std::max(outline, 0.f))); }

const TexturePool::Entry* FontCache::outlinedText(const std::string& text, const std::string& fontName, int pixelSize,
                                                  int wrapWidth, int align, Color fill, Color edge, float outline) {
    if (text.empty()) return nullptr;
    wrapWidth = std::max(wrapWidth, 0);
    align = effectiveAlign(text, wrapWidth, align);
    fill.a = 1.f; // opacity is the drawing's
    // Colours enter the key as bytes, 0.5 as 128, so shades too close to tell apart share a
    // texture. The edge's opacity is included because it is drawn into the pixels.
    auto part = [](float v) { return std::to_string(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    std::string key = keyOf(text, fontName, pixelSize, wrapWidth, align) + '\n' + part(fill.r) + ',' + part(fill.g) +
                      ',' + part(fill.b) + '\n' + part(edge.r) + ',' + part(edge.g) + ',' + part(edge.b) + ',' +
                      part(edge.a) + '\n' + std::to_string(outline);
    if (const TexturePool::Entry* hit = texts_.find(key)) return hit;
    SDL_Surface* glyphs = rasterise(text, fontName, pixelSize, wrapWidth, align);
    // `Layers` reads opacity from the top byte of 32-bit pixels, which holds for ARGB8888. A
    // failed conversion leaves null for the check below.
    if (glyphs && glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        glyphs = converted;
    }
    if (!glyphs) return nullptr;
    int margin = outlineMargin(outline);
    // Glyphs of 100 × 30 with an outline of 1.5 need 104 × 34 pixels.
    Layers layers{glyphs->w + 2 * margin, glyphs->h + 2 * margin, {}};
    layers.rgba.assign(static_cast<size_t>(layers.width) * layers.height * 4, 0.f);
    // SDL counts rows downwards: the ring's upward offsets go up the rows.
    for (const auto& d : kRing)
        layers.lay(*glyphs, margin + static_cast<int>(std::lround(d[0] * outline)),
                   margin - static_cast<int>(std::lround(d[1] * outline)), edge);
    // Laid last, so the fill covers the edge copies and leaves them showing only around and
    // through the glyphs' soft rims.
    layers.lay(*glyphs, margin, margin, fill);
    SDL_FreeSurface(glyphs);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, layers.width, layers.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    layers.writeTo(*out);
    // The entry's size includes the margin on every side; `outlineMargin` tells callers how far
    // the text sits inside it.
    return keep(key, out);
}

int FontCache::lineHeight(const std::string& name, int pixelSize) {
    TTF_Font* f = font(name, pixelSize);
    return f ? ttf_->fontLineSkip(f) : 0;
}

// Measures the font once for its ratio of line height to size. If 100 gives lines of 120, the
// ratio is 1.2, and a wanted height of 36 gives size 30. A font that cannot be measured keeps
// ratio 1, which also avoids dividing by zero.
int FontCache::pixelSizeForLineHeight(const std::string& name, float pixels) {
    auto it = lineRatio_.find(name);
    if (it == lineRatio_.end()) {
        int measured = lineHeight(name, measuringSize);
        it = lineRatio_.emplace(name, measured > 0 ? static_cast<float>(measured) / measuringSize : 1.f).first;
    }
    return std::clamp(static_cast<int>(std::lround(pixels / it->second)), 1, largestPixelSize);
}

} // namespace eng
