/*
 * Plays clips on SDL_mixer channels while callers hold voice numbers, which may outlast their
 * channel. owners_ holds the latest voice of each channel and channels_ the channel of each voice;
 * channelOf() accepts a voice only when both agree. open() starts SDL audio, then the mixer, then
 * its channels, and the destructor closes them in reverse.
 */
#include "engine/audio/SdlMixerDevice.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/MixerLibrary.hpp"
#include "engine/core/Log.hpp"

#include <SDL.h>
#include <algorithm>

namespace eng {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 32;

// Rounds to the nearest step of SDL_mixer's 0..128 scale: 0.5 gives 64, and a gain above 1 is held
// at 128.
int volumeOf(float gain) { return static_cast<int>(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f); }

} // namespace

std::unique_ptr<SdlMixerDevice> SdlMixerDevice::open() {
    const MixerLibrary* mixer = MixerLibrary::get();
    if (!mixer) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::write(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    if (mixer->openAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::write(std::string("no sound: ") + SDL_GetError());
        // No device exists yet whose destructor would give the subsystem back.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlMixerDevice> device(new SdlMixerDevice(*mixer));
    device->owners_.assign(static_cast<size_t>(mixer->allocateChannels(kChannels)), 0);
    return device;
}

SdlMixerDevice::~SdlMixerDevice() {
    // Halts all channels (-1) before the chunks are freed, because a playing channel still reads
    // from its chunk.
    mix_.haltChannel(-1);
    for (auto& [path, chunk] : chunks_) mix_.freeChunk(chunk);
    mix_.closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerDevice::chunk(const AudioClip& clip) {
    auto it = chunks_.find(clip.path());
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* loaded = mix_.loadWAV(clip.path().c_str());
    if (!loaded) Log::write("sound " + clip.name() + " cannot be decoded: " + SDL_GetError());
    // A failed load is stored as null too, so a broken file is tried and logged only once.
    return chunks_.emplace(clip.path(), loaded).first->second;
}

int SdlMixerDevice::play(const AudioClip& clip, bool loop, float gain) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    int channel = mix_.playChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: open more rather than drop the sound.
        owners_.resize(static_cast<size_t>(mix_.allocateChannels(static_cast<int>(owners_.size()) * 2)), 0);
        channel = mix_.playChannel(-1, c, loop ? -1 : 0);
        if (channel < 0) return 0;
    }
    mix_.volume(channel, volumeOf(gain));
    // The channel was free, so its former voice is over; dropping that entry keeps channels_ from
    // growing with each sound played.
    if (int previous = owners_[channel]) channels_.erase(previous);
    int voice = ++next_;
    owners_[channel] = voice;
    channels_[voice] = channel;
    return voice;
}

int SdlMixerDevice::channelOf(int voice) const {
    auto it = channels_.find(voice);
    return it != channels_.end() && owners_[it->second] == voice ? it->second : -1;
}

void SdlMixerDevice::stop(int voice) {
    if (int channel = channelOf(voice); channel >= 0) mix_.haltChannel(channel);
    channels_.erase(voice);
}

void SdlMixerDevice::setGain(int voice, float gain) {
    if (int channel = channelOf(voice); channel >= 0) mix_.volume(channel, volumeOf(gain));
}

bool SdlMixerDevice::isPlaying(int voice) const {
    int channel = channelOf(voice);
    return channel >= 0 && mix_.playing(channel) != 0;
}

} // namespace eng
