#pragma once
#include "Clip.hpp"
#include "Rng.hpp"

#include <vector>

// The instruments of the game's sound: each call renders one note or one drum hit,
// ready to be mixed into an effect or placed in a music loop. Every clip ends in silence.
namespace synth::voices {

// Frequency of a MIDI note number (69 is A4 at 440 Hz).
double midiHz(double note);

// Glassy bell: harmonic partials plus two stretched ones, ringing for about seconds.
Clip bell(double hz, double seconds);
// Soft wooden mallet, the calm melody voice.
Clip mallet(double hz, double seconds);
// Short bright pluck whose filter snaps shut, for bouncy arpeggios.
Clip pluck(double hz, double seconds);
// Warm chord of slightly detuned saws behind a breathing low-pass, held for gate seconds.
Clip pad(const std::vector<double>& hz, double gate);
// Round bass note.
Clip bass(double hz, double gate);
// Friendly pulse lead with a vibrato that creeps in on held notes.
Clip lead(double hz, double gate);
// Water bubble: a sine whose pitch rises as it rings, the core of every goo pop.
Clip bubble(double hz, double seconds, Rng& rng);

// Drums. punch scales how hard the kick's pitch drops.
Clip kick(double punch);
Clip snare(Rng& rng);
Clip hat(Rng& rng, double decay);
Clip shaker(Rng& rng);

}  // namespace synth::voices
