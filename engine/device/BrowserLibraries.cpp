#include "engine/device/BrowserLibraries.hpp"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstring>

namespace eng {
namespace {
struct Linked {
    const char* name;
    void* function;
};

template <class F>
Linked linked(const char* name, F* function) {
    return {name, reinterpret_cast<void*>(function)};
}

const Linked kLinked[] = {
    linked("IMG_Load", &IMG_Load),
    linked("IMG_LoadSizedSVG_RW", &IMG_LoadSizedSVG_RW),
    linked("IMG_SavePNG_RW", &IMG_SavePNG_RW),
    linked("TTF_Init", &TTF_Init),
    linked("TTF_Quit", &TTF_Quit),
    linked("TTF_OpenFont", &TTF_OpenFont),
    linked("TTF_CloseFont", &TTF_CloseFont),
    linked("TTF_SetFontWrappedAlign", &TTF_SetFontWrappedAlign),
    linked("TTF_RenderUTF8_Blended_Wrapped", &TTF_RenderUTF8_Blended_Wrapped),
    linked("TTF_FontLineSkip", &TTF_FontLineSkip),
    linked("Mix_OpenAudio", &Mix_OpenAudio),
    linked("Mix_CloseAudio", &Mix_CloseAudio),
    linked("Mix_AllocateChannels", &Mix_AllocateChannels),
    linked("Mix_LoadWAV", &Mix_LoadWAV),
    linked("Mix_FreeChunk", &Mix_FreeChunk),
    linked("Mix_PlayChannel", &Mix_PlayChannel),
    linked("Mix_HaltChannel", &Mix_HaltChannel),
    linked("Mix_Volume", &Mix_Volume),
    linked("Mix_Playing", &Mix_Playing),
};
} // namespace

void* BrowserLibraries::find(const char* name) {
    for (const Linked& l : kLinked)
        if (std::strcmp(l.name, name) == 0) return l.function;
    return nullptr;
}

} // namespace eng
