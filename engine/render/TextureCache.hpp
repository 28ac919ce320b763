#pragma once
#include "engine/render/TexturePool.hpp"

#include <cstddef>
#include <set>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class AssetLocator;

// Sprites rasterised at the size they are drawn. SVG art is rendered at that size, PNG
// art is scaled to it. Sizes are rounded to a grid at most 2% coarse, so an object that
// grows by a hair keeps its texture. Nothing is read until a sprite is first drawn.
class TextureCache {
public:
    static constexpr std::size_t defaultCapacity = std::size_t{256} << 20;
    // The largest side rasterised; bigger requests are clamped (and drawn stretched).
    static constexpr int maxSide = 4096;

    TextureCache(SDL_Renderer* renderer, const AssetLocator& assets, std::size_t capacityBytes = defaultCapacity);

    // The sprite at about `width` × `height` pixels, or nullptr (logged once per name)
    // when there is no such sprite or it cannot be read.
    SDL_Texture* get(const std::string& sprite, float width, float height);
    // The same with its size and whether it is opaque. Art drawn at one size frame after
    // frame, or with `exactSize`, is rasterised at the whole pixels nearest that size, off
    // the rounding grid, and is then copied rather than resampled each frame.
    const TexturePool::Entry* entry(const std::string& sprite, float width, float height, bool exactSize = false);
    // A new frame is being drawn (sizes held for a streak of frames count as steady); art let
    // go before it is destroyed.
    void nextFrame();
    // The pixel size actually rasterised for a drawn size.
    static int roundedSize(float pixels);
    // The pixel size rasterised off the grid: the nearest whole pixels.
    static int wholeSize(float pixels);

    void setCapacity(std::size_t bytes) { pool_.setCapacity(bytes); }
    std::size_t bytes() const { return pool_.bytes(); }
    std::size_t size() const { return pool_.size(); }
    // True when the textures are made so that their pixels can be read (in software).
    bool readable() const { return readable_; }
    // How many textures were made so far (a cache miss each).
    int rasterisations() const { return rasterisations_; }

private:
    // Frames in a row at one size after which a sprite is rasterised at that size.
    static constexpr long kSteadyFrames = 30;
    static constexpr long kForgetEvery = 600;
    struct Streak {
        long lastFrame = -1;
        long frames = 0;
    };
    bool steady(const std::string& sprite, int width, int height);
    const TexturePool::Entry* sized(const std::string& sprite, int width, int height);
    SDL_Surface* rasterise(const std::string& sprite, const std::string& file, int width, int height);
    SDL_Surface* rasteriseSvg(const std::string& sprite, const std::string& file, int width, int height);
    void reportOnce(const std::string& sprite, const std::string& problem);

    SDL_Renderer* renderer_;
    const AssetLocator& assets_;
    TexturePool pool_;
    std::unordered_map<std::string, std::string> files_;   // sprite -> file, found on first use
    std::unordered_map<std::string, float> svgAspect_;     // sprite -> width / height of its art
    std::set<std::string> broken_;                         // sprites already reported
    int rasterisations_ = 0;
    long frame_ = 0;                                       // frames begun
    std::unordered_map<std::string, Streak> streaks_;      // sprite@size -> frames in a row asked for
    bool readable_;                                        // textures are made so that their pixels can be read
};

} // namespace eng
