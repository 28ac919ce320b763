#pragma once
#include <SDL_image.h>

namespace eng {

// The functions of SDL_image that read sprites and write screenshots.
struct ImageLibrary {
    decltype(&IMG_Load) load;
    decltype(&IMG_LoadSizedSVG_RW) loadSizedSVG_RW;
    decltype(&IMG_SavePNG_RW) savePNG_RW;

    // The library with every function found, opened on the first call; nullptr (and a
    // log line naming the file) when it is missing.
    static const ImageLibrary* get();
};

} // namespace eng
