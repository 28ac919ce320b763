/*
 * Looks up three SDL_image functions by name in a shared library at run time; callers use them
 * through the table from get().
 */
#include "engine/render/ImageLibrary.hpp"

#include "engine/device/SharedLibrary.hpp"

namespace eng {
namespace {
void bindAll(SharedLibrary& file, ImageLibrary& l) {
    file.bind(l.load, "IMG_Load");
    file.bind(l.loadSizedSVG_RW, "IMG_LoadSizedSVG_RW");
    file.bind(l.savePNG_RW, "IMG_SavePNG_RW");
}
} // namespace

const ImageLibrary* ImageLibrary::get() {
    return SharedLibrary::table<ImageLibrary>("libSDL2_image-2.0.so.0", "pictures", bindAll);
}

} // namespace eng
