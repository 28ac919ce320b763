#include "ContactSheet.hpp"

#include "engine/render/ImageLibrary.hpp"

#include <SDL.h>

namespace sheet {

ContactSheet::ContactSheet(int columns, int rows, int thumbWidth, int thumbHeight)
    : columns_(columns), thumbWidth_(thumbWidth), thumbHeight_(thumbHeight),
      sheet_(SDL_CreateRGBSurfaceWithFormat(0, kGap + columns * (thumbWidth + kGap), kGap + rows * (thumbHeight + kGap),
                                            32, SDL_PIXELFORMAT_ARGB8888),
             SDL_FreeSurface) {
    if (sheet_) SDL_FillRect(sheet_.get(), nullptr, SDL_MapRGB(sheet_->format, 24, 24, 32));
}

ContactSheet::~ContactSheet() = default;

bool ContactSheet::add(const std::string& path) {
    const int cell = next_++;
    const eng::ImageLibrary* image = eng::ImageLibrary::get();
    if (!sheet_ || !image) return false;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(image->load(path.c_str()), SDL_FreeSurface);
    if (!shot) return false;
    SDL_Rect to{kGap + (cell % columns_) * (thumbWidth_ + kGap), kGap + (cell / columns_) * (thumbHeight_ + kGap),
                thumbWidth_, thumbHeight_};
    return SDL_BlitScaled(shot.get(), nullptr, sheet_.get(), &to) == 0;
}

bool ContactSheet::save(const std::string& path) const {
    const eng::ImageLibrary* image = eng::ImageLibrary::get();
    if (!sheet_ || !image) return false;
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) return false;
    const bool written = image->savePNG_RW(sheet_.get(), file, 0) == 0;
    return SDL_RWclose(file) == 0 && written;
}

} // namespace sheet
