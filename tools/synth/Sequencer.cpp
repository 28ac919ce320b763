/*
 * Turns beat positions into seconds and mixes clips into one loop of fixed length, echoes
 * included.
 */
#include "Sequencer.hpp"

namespace synth {

// loop_ is sized from secondsPerBeat_, so that member must stay declared first.
Sequencer::Sequencer(double bpm, int beats) : secondsPerBeat_(60.0 / bpm), loop_(beats * secondsPerBeat_) {}

void Sequencer::place(const Clip& sound, double beat, double gain) {
    loop_.mixLooped(sound, seconds(beat), gain);
}

void Sequencer::placeWithEcho(const Clip& sound, double beat, double gain, double delayBeats,
                              double feedback, int repeats) {
    for (int i = 0; i <= repeats; ++i) {
        place(sound, beat + i * delayBeats, gain);
        gain *= feedback;
    }
}

}  // namespace synth
