#pragma once

namespace synth {

// Attack, decay, sustain, release. The attack is an S-curve and the release ends at
// exactly zero, so a note never starts or stops with a click.
class Envelope {
public:
    Envelope(double attack, double decay, double sustain, double release);
    // A percussive shape: quick attack, exponential fall with time constant decay.
    static Envelope hit(double attack, double decay);

    // Level at time t (seconds from note start) for a note held for gate seconds.
    double at(double t, double gate) const;
    // When the note held for gate seconds has fully faded.
    double end(double gate) const { return gate + release_; }

private:
    double held(double t) const;

    double attack_;
    double decay_;
    double sustain_;
    double release_;
};

}  // namespace synth
