#pragma once
#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;

// A mono sound being built: sample values around [-1, 1] at kSampleRate.
class Clip {
public:
    explicit Clip(double seconds);

    // A clip whose sample at time t is voice(t).
    template <typename Voice>
    static Clip generate(double seconds, Voice voice) {
        Clip clip(seconds);
        for (std::size_t i = 0; i < clip.size(); ++i)
            clip.samples_[i] = static_cast<float>(voice(static_cast<double>(i) / kSampleRate));
        return clip;
    }

    std::size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(size()) / kSampleRate; }
    float operator[](std::size_t i) const { return samples_[i]; }

    // Adds other, scaled by gain, from atSeconds on; whatever runs past the end is dropped.
    void mix(const Clip& other, double atSeconds, double gain = 1.0);
    // As mix, but what runs past the end comes back in at the start, the way it would
    // sound while a music loop repeats.
    void mixLooped(const Clip& other, double atSeconds, double gain = 1.0);
    // Scales so the loudest sample sits at peakDb (dB relative to full scale).
    void normalise(double peakDb);
    // Raised-cosine fades at both ends so playback never starts or stops on a step.
    void fadeEdges(double inSeconds, double outSeconds);

    double peak() const;
    double rms() const;

private:
    std::vector<float> samples_;
};

}  // namespace synth
