#pragma once
#include "engine/audio/AudioDevice.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// A device that plays nothing but keeps the account a real one would: which clips are
// playing, at what gain and for how long. A voice that does not loop ends once its clip's
// length has passed in real time (sounds go on during a pause).
class NullAudioDevice : public AudioDevice {
public:
    struct Voice {
        int id = 0;
        std::string clip;
        float duration = 0.f;
        bool loop = false;
        float gain = 1.f;
        double startedAt = 0.0; // real seconds since the run began
    };

    int play(const AudioClip& clip, bool loop, float gain) override;
    void stop(int voice) override;
    void setGain(int voice, float gain) override;
    bool isPlaying(int voice) const override;

    // The voices playing now, oldest first.
    std::vector<Voice> playing() const;
    // The gain of a playing voice, or 0.
    float gain(int voice) const;
    // Real seconds since the voice started.
    float secondsPlayed(int voice) const;

private:
    bool ended(const Voice& v) const;

    int next_ = 0;
    std::map<int, Voice> voices_;
    // When ended voices were last let go; none is left over since, unless one ended as it began.
    std::optional<double> sweptAt_;
};

} // namespace eng
