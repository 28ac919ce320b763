#pragma once
#include "Clip.hpp"

namespace synth {

// A music loop laid out in beats. Anything placed near the end rings on into the start,
// so the finished loop repeats without a seam.
class Sequencer {
public:
    Sequencer(double bpm, int beats);

    // Length of n beats in seconds, for note lengths.
    double seconds(double beats) const { return beats * secondsPerBeat_; }
    void place(const Clip& sound, double beat, double gain = 1.0);
    // Places sound plus repeats fainter copies every delayBeats, a simple tempo echo.
    void placeWithEcho(const Clip& sound, double beat, double gain, double delayBeats,
                       double feedback, int repeats);
    const Clip& loop() const { return loop_; }

private:
    double secondsPerBeat_;
    Clip loop_;
};

}  // namespace synth
