#pragma once
#include "engine/core/Color.hpp"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

// A picture in memory with SDL's software renderer drawing into it: headless frames need
// no display and no video start-up.
class SoftwareTarget {
public:
    // Throws std::runtime_error when SDL cannot make the surface or the renderer.
    SoftwareTarget(int width, int height);
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;
    ~SoftwareTarget();

    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }
    int width() const;
    int height() const;

    // The colour of a pixel counted from the bottom-left corner, y up, once everything
    // drawn so far has landed.
    Color pixel(int x, int y) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace eng
