#pragma once
#include <SDL_mixer.h>

namespace eng {

// The functions of SDL_mixer the sound device uses.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV) loadWAV;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_Playing) playing;

    // The library with every function found, opened on the first call; nullptr (and a
    // log line naming the file) when it is missing.
    static const MixerLibrary* get();
};

} // namespace eng
