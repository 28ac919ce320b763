/*
 * Hands a link to SDL and logs SDL's own error text on failure.
 */
#include "engine/net/SdlLinkOpener.hpp"

#include "engine/core/Log.hpp"

#include <SDL.h>

namespace eng {

void SdlLinkOpener::launch(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::write("Could not open link " + url + ": " + SDL_GetError());
}

} // namespace eng
