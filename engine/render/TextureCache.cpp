#include "engine/render/TextureCache.hpp"

#include "engine/core/AssetLocator.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/ImageLibrary.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The surface in `format`; the input is consumed.
SDL_Surface* toFormat(SDL_Surface* surface, Uint32 format) {
    if (!surface || surface->format->format == format) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// One pixel layout for every surface the cache makes, so stretching and uploading never guess.
SDL_Surface* toArgb(SDL_Surface* surface) { return toFormat(surface, SDL_PIXELFORMAT_ARGB8888); }

// Resamples to exactly `width` × `height` (bilinear); the input is consumed.
SDL_Surface* stretchTo(SDL_Surface* surface, int width, int height) {
    if (!surface || (surface->w == width && surface->h == height)) return surface;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && SDL_SoftStretchLinear(surface, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(surface);
    return out;
}

bool everyPixelOpaque(SDL_Surface* surface) {
    if (SDL_MUSTLOCK(surface)) return false;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & 0xFF000000u) != 0xFF000000u) return false;
    }
    return true;
}

bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// In software a texture is a picture in memory either way; one made for streaming lets its
// pixels be read (to turn it), where any other kind keeps them to the renderer.
SDL_Texture* upload(SDL_Renderer* renderer, SDL_Surface* surface, bool readable) {
    if (!readable) return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return texture;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const AssetLocator& assets, std::size_t capacityBytes)
    : renderer_(renderer), assets_(assets), pool_(capacityBytes), readable_(drawsInSoftware(renderer)) {}

int TextureCache::roundedSize(float pixels) {
    if (!(pixels > 0.f)) return 0;
    int exact = static_cast<int>(std::lround(pixels));
    if (exact < 64) return std::max(exact, 1);
    // 32 steps per doubling: a step is at most 1/32 of the size, so a size moves by 1.6% at most.
    int step = 1 << (static_cast<int>(std::floor(std::log2(pixels))) - 5);
    int rounded = static_cast<int>(std::lround(pixels / step)) * step;
    return std::min(rounded, maxSide);
}

int TextureCache::wholeSize(float pixels) {
    if (!(pixels > 0.f)) return 0;
    return std::clamp(static_cast<int>(std::lround(pixels)), 1, maxSide);
}

SDL_Texture* TextureCache::get(const std::string& sprite, float width, float height) {
    const TexturePool::Entry* found = entry(sprite, width, height);
    return found ? found->texture : nullptr;
}

const TexturePool::Entry* TextureCache::entry(const std::string& sprite, float width, float height, bool exactSize) {
    const int exactW = wholeSize(std::fabs(width));
    const int exactH = wholeSize(std::fabs(height));
    if (exactSize || steady(sprite, exactW, exactH)) return sized(sprite, exactW, exactH);
    return sized(sprite, roundedSize(std::fabs(width)), roundedSize(std::fabs(height)));
}

void TextureCache::nextFrame() {
    ++frame_;
    pool_.releaseLetGo();
    // Sizes not asked for lately are forgotten now and then.
    if (frame_ % kForgetEvery == 0)
        std::erase_if(streaks_, [this](const auto& entry) { return entry.second.lastFrame + 1 < frame_; });
}

// A size asked for on every frame of a streak, counted once a frame.
bool TextureCache::steady(const std::string& sprite, int width, int height) {
    if (frame_ == 0) return false; // a single picture (a screenshot) keeps the grid
    Streak& streak = streaks_[sprite + '@' + std::to_string(width) + 'x' + std::to_string(height)];
    if (streak.lastFrame + 1 == frame_) ++streak.frames;
    else if (streak.lastFrame != frame_) streak.frames = 1;
    streak.lastFrame = frame_;
    return streak.frames >= kSteadyFrames;
}

const TexturePool::Entry* TextureCache::sized(const std::string& sprite, int w, int h) {
    if (w <= 0 || h <= 0 || broken_.count(sprite)) return nullptr;

    std::string key = sprite + '@' + std::to_string(w) + 'x' + std::to_string(h);
    if (const TexturePool::Entry* hit = pool_.find(key)) return hit;

    auto file = files_.find(sprite);
    if (file == files_.end()) {
        std::optional<std::string> found = assets_.find(AssetKind::Sprite, sprite);
        if (!found) {
            reportOnce(sprite, "not found");
            return nullptr;
        }
        file = files_.emplace(sprite, *found).first;
    }

    SDL_Surface* surface = rasterise(sprite, file->second, w, h);
    if (!surface) {
        reportOnce(sprite, std::string("cannot be read: ") + SDL_GetError());
        return nullptr;
    }
    const bool opaque = everyPixelOpaque(surface);
    // Opaque art in the screen's own layout is copied as it stands, without touching each pixel.
    if (opaque) surface = toFormat(surface, SDL_PIXELFORMAT_RGB888);
    SDL_Texture* texture = surface ? upload(renderer_, surface, readable_) : nullptr;
    SDL_FreeSurface(surface);
    if (!texture) {
        reportOnce(sprite, std::string("cannot be uploaded: ") + SDL_GetError());
        return nullptr;
    }
    ++rasterisations_;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return &pool_.add(key, texture, w, h, opaque);
}

SDL_Surface* TextureCache::rasterise(const std::string& sprite, const std::string& file, int width, int height) {
    const ImageLibrary* image = ImageLibrary::get();
    if (!image) {
        SDL_SetError("SDL_image is not installed");
        return nullptr;
    }
    if (endsWith(file, ".svg")) return stretchTo(rasteriseSvg(sprite, file, width, height), width, height);
    return stretchTo(toArgb(image->load(file.c_str())), width, height);
}

// The SVG loader keeps the art's proportions, so for a stretched sprite we render the art
// just large enough to cover the box along both sides and resample the longer side down.
SDL_Surface* TextureCache::rasteriseSvg(const std::string& sprite, const std::string& file, int width, int height) {
    auto load = [&file](int w, int h) -> SDL_Surface* {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (!rw) return nullptr;
        SDL_Surface* s = ImageLibrary::get()->loadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        return toArgb(s);
    };
    auto aspect = svgAspect_.find(sprite);
    bool byWidth = aspect == svgAspect_.end() || aspect->second <= static_cast<float>(width) / height;
    SDL_Surface* surface = byWidth ? load(width, 0) : load(0, height);
    if (!surface) return nullptr;
    svgAspect_[sprite] = static_cast<float>(surface->w) / surface->h;
    // A pixel short is rounding and is left to the resampling.
    if (surface->w < width - 1 || surface->h < height - 1) {
        // First sight of this art, and the guess of the covering side was wrong.
        SDL_FreeSurface(surface);
        surface = byWidth ? load(0, height) : load(width, 0);
    }
    return surface;
}

void TextureCache::reportOnce(const std::string& sprite, const std::string& problem) {
    if (broken_.insert(sprite).second) Log::write("sprite " + sprite + " " + problem);
}

} // namespace eng
