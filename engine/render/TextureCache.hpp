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
    // The pixel size actually rasterised for a drawn size.
    static int roundedSize(float pixels);

    void setCapacity(std::size_t bytes) { pool_.setCapacity(bytes); }
    std::size_t bytes() const { return pool_.bytes(); }
    std::size_t size() const { return pool_.size(); }
    // How many textures were made so far (a cache miss each).
    int rasterisations() const { return rasterisations_; }

private:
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
};

} // namespace eng
