/*
 * Fills a table of SDL_mixer function pointers at run time. get() passes the library's file name
 * and bindAll() to SharedLibrary::table, and bindAll() pairs each pointer with the name of the
 * function it stands for.
 */
#include "engine/audio/MixerLibrary.hpp"

#include "engine/device/SharedLibrary.hpp"

namespace eng {
namespace {
void bindAll(SharedLibrary& file, MixerLibrary& l) {
    file.bind(l.openAudio, "Mix_OpenAudio");
    file.bind(l.closeAudio, "Mix_CloseAudio");
    file.bind(l.allocateChannels, "Mix_AllocateChannels");
    file.bind(l.loadWAV, "Mix_LoadWAV");
    file.bind(l.freeChunk, "Mix_FreeChunk");
    file.bind(l.playChannel, "Mix_PlayChannel");
    file.bind(l.haltChannel, "Mix_HaltChannel");
    file.bind(l.volume, "Mix_Volume");
    file.bind(l.playing, "Mix_Playing");
}
} // namespace

const MixerLibrary* MixerLibrary::get() {
    return SharedLibrary::table<MixerLibrary>("libSDL2_mixer-2.0.so.0", "sound", bindAll);
}

} // namespace eng
