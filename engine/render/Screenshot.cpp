#include "engine/render/Screenshot.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/ImageLibrary.hpp"

#include <SDL.h>

#include <memory>

namespace eng {

namespace {
// The last of the picture may be written only when the file is closed, so closing is checked
// too (a full disc).
bool savePng(SDL_Surface* picture, const std::string& path) {
    const ImageLibrary* image = ImageLibrary::get();
    if (!image) {
        SDL_SetError("SDL_image is not installed");
        return false;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) return false;
    const bool written = image->savePNG_RW(picture, file, 0) == 0;
    return SDL_RWclose(file) == 0 && written;
}
} // namespace

bool Screenshot::save(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    // The whole output, letterbox bars included, as the window shows it.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    bool saved = picture &&
                 SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch) == 0 &&
                 savePng(picture.get(), path);
    SDL_RenderSetViewport(renderer, &viewport);
    if (!saved) Log::write("screenshot " + path + " not saved: " + SDL_GetError());
    return saved;
}

} // namespace eng
