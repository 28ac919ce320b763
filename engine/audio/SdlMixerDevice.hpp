#pragma once
#include "engine/audio/AudioDevice.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

struct MixerLibrary;

// The sound card through SDL_mixer: each clip is decoded once into a chunk, each voice
// plays on a mixer channel, and a voice's gain is its channel's volume. A channel taken
// over by a later sound no longer belongs to the voice that had it. SDL_mixer is opened
// with the device.
class SdlMixerDevice : public AudioDevice {
public:
    // Opens the sound output (44.1 kHz stereo); nullptr, with a log line, when there is none.
    static std::unique_ptr<SdlMixerDevice> open();
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;
    ~SdlMixerDevice() override;

    int play(const AudioClip& clip, bool loop, float gain) override;
    void stop(int voice) override;
    void setGain(int voice, float gain) override;
    bool isPlaying(int voice) const override;

private:
    explicit SdlMixerDevice(const MixerLibrary& mix) : mix_(mix) {}
    Mix_Chunk* chunk(const AudioClip& clip);
    // The channel still carrying the voice, or -1.
    int channelOf(int voice) const;

    const MixerLibrary& mix_;
    std::map<std::string, Mix_Chunk*> chunks_; // by file path
    std::vector<int> owners_;                  // the voice on each channel
    std::map<int, int> channels_;              // voice -> channel
    int next_ = 0;
};

} // namespace eng
