#pragma once

namespace eng {

class AudioClip;

// What plays sound: the sound card through SDL_mixer, or a silent stand-in for headless
// runs. Each playback is a voice, named by a number that is never reused.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a clip at a gain (1 is the file's own level); 0 when it cannot play.
    virtual int play(const AudioClip& clip, bool loop, float gain) = 0;
    virtual void stop(int voice) = 0;
    virtual void setGain(int voice, float gain) = 0;
    // True until the voice is stopped or, unless it loops, its clip has played through.
    virtual bool isPlaying(int voice) const = 0;
};

} // namespace eng
