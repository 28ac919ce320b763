/*
 * Fills a table of SDL_ttf function pointers by symbol name from a shared library opened at run
 * time, so callers reach text rendering through get() and must check its result for nullptr.
 */
#include "engine/render/FontLibrary.hpp"

#include "engine/device/SharedLibrary.hpp"

namespace eng {
namespace {
void bindAll(SharedLibrary& file, FontLibrary& l) {
    file.bind(l.init, "TTF_Init");
    file.bind(l.quit, "TTF_Quit");
    file.bind(l.openFont, "TTF_OpenFont");
    file.bind(l.closeFont, "TTF_CloseFont");
    file.bind(l.setFontWrappedAlign, "TTF_SetFontWrappedAlign");
    file.bind(l.renderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped");
    file.bind(l.fontLineSkip, "TTF_FontLineSkip");
}
} // namespace

const FontLibrary* FontLibrary::get() {
    return SharedLibrary::table<FontLibrary>("libSDL2_ttf-2.0.so.0", "text", bindAll);
}

} // namespace eng
