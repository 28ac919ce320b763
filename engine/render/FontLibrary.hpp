#pragma once
#include <SDL_ttf.h>

namespace eng {

// The functions of SDL_ttf that rasterise text.
struct FontLibrary {
    decltype(&TTF_Init) init;
    decltype(&TTF_Quit) quit;
    decltype(&TTF_OpenFont) openFont;
    decltype(&TTF_CloseFont) closeFont;
    decltype(&TTF_SetFontWrappedAlign) setFontWrappedAlign;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) renderUTF8_Blended_Wrapped;
    decltype(&TTF_FontLineSkip) fontLineSkip;

    // The library with every function found, opened on the first call; nullptr (and a
    // log line naming the file) when it is missing.
    static const FontLibrary* get();
};

} // namespace eng
