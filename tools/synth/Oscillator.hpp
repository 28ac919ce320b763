#pragma once

namespace synth {

enum class Wave { Sine, Triangle, Saw, Square };

// A phase-accumulating oscillator whose frequency may change every sample, which is
// what sweeps, glides and vibrato need. Saw and square are band-limited so high notes
// do not alias into harsh whistles.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double startPhase = 0.0);
    // Duty cycle of the square wave, 0..1.
    void setPulseWidth(double width) { width_ = width; }
    // One sample at hz; phaseMod (in cycles) shifts the read point, for FM bells.
    double next(double hz, double phaseMod = 0.0);

private:
    double shape(double phase, double step) const;

    Wave wave_;
    double phase_;
    double width_ = 0.5;
};

}  // namespace synth
