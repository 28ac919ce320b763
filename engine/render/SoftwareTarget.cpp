/*
 * Pairs an ARGB surface with a software renderer drawing into it, so finished pixels can be read
 * straight from memory. Both are made together or not at all, and reading a pixel flushes queued
 * drawing first.
 */
#include "engine/render/SoftwareTarget.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace eng {

SoftwareTarget::SoftwareTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        std::string why = SDL_GetError();
        // No destructor runs after a throwing constructor, so the surface is freed here, once the
        // error text is copied.
        SDL_FreeSurface(surface_);
        throw std::runtime_error("no software drawing target: " + why);
    }
}

SoftwareTarget::~SoftwareTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

int SoftwareTarget::width() const { return surface_->w; }
int SoftwareTarget::height() const { return surface_->h; }

Color SoftwareTarget::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color::clear();
    SDL_RenderFlush(renderer_);
    // Rows are stored top down: with height 100, y 0 reads row 99. The pitch is in bytes, so the
    // cast to pixels comes after.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return Color::rgb255(r, g, b, a);
}

} // namespace eng
