#include "engine/render/FontCache.hpp"

#include "engine/core/AssetLocator.hpp"
#include "engine/core/Log.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr int largestPixelSize = 1024;
// Line heights are measured once per font at this size; outline fonts scale evenly.
constexpr int measuringSize = 100;
} // namespace

FontCache::FontCache(SDL_Renderer* renderer, const AssetLocator& assets, std::size_t capacityBytes)
    : renderer_(renderer), assets_(assets), texts_(capacityBytes) {}

FontCache::~FontCache() {
    texts_.clear();
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    if (started_) TTF_Quit();
}

bool FontCache::started() {
    if (!started_ && !unavailable_) {
        started_ = TTF_Init() == 0;
        unavailable_ = !started_;
        if (unavailable_) Log::write(std::string("text cannot be drawn: ") + TTF_GetError());
    }
    return started_;
}

const std::string& FontCache::fileOf(const std::string& name) {
    auto it = files_.find(name);
    if (it != files_.end()) return it->second;
    std::string file;
    for (const std::string& candidate : {name, name + "-Bold", name + "-Regular"})
        if (auto found = assets_.find(AssetKind::Font, candidate)) {
            file = *found;
            break;
        }
    if (file.empty() && name != fallbackFont) {
        Log::write("font " + name + " not found, using " + fallbackFont);
        file = fileOf(fallbackFont);
    } else if (file.empty()) {
        Log::write("font " + name + " not found: no text can be drawn");
    }
    return files_[name] = file;
}

TTF_Font* FontCache::font(const std::string& name, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, largestPixelSize);
    std::string key = name + '@' + std::to_string(pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!started()) return nullptr;
    const std::string& file = fileOf(name);
    TTF_Font* opened = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!file.empty() && !opened) Log::write("font " + file + " cannot be opened: " + TTF_GetError());
    return fonts_[key] = opened;
}

const TexturePool::Entry* FontCache::text(const std::string& text, const std::string& fontName, int pixelSize,
                                          int wrapWidth, int align) {
    if (text.empty()) return nullptr;
    wrapWidth = std::max(wrapWidth, 0);
    // Line alignment only matters when there are several lines.
    if (wrapWidth == 0 && text.find('\n') == std::string::npos) align = 0;
    std::string key = fontName + '\n' + std::to_string(pixelSize) + '\n' + std::to_string(wrapWidth) + '\n' +
                      std::to_string(align) + '\n' + text;
    if (const TexturePool::Entry* hit = texts_.find(key)) return hit;

    TTF_Font* f = font(fontName, pixelSize);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align < 0 ? TTF_WRAPPED_ALIGN_LEFT : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                                             : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &texts_.add(key, texture, w, h);
}

int FontCache::lineHeight(const std::string& name, int pixelSize) {
    TTF_Font* f = font(name, pixelSize);
    return f ? TTF_FontLineSkip(f) : 0;
}

int FontCache::pixelSizeForLineHeight(const std::string& name, float pixels) {
    auto it = lineRatio_.find(name);
    if (it == lineRatio_.end()) {
        int measured = lineHeight(name, measuringSize);
        it = lineRatio_.emplace(name, measured > 0 ? static_cast<float>(measured) / measuringSize : 1.f).first;
    }
    return std::clamp(static_cast<int>(std::lround(pixels / it->second)), 1, largestPixelSize);
}

} // namespace eng
