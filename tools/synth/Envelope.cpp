#include "Envelope.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack_(std::max(attack, 1e-4)), decay_(std::max(decay, 1e-4)), sustain_(sustain),
      release_(std::max(release, 1e-4)) {}

Envelope Envelope::hit(double attack, double decay) {
    // No sustain: the gate only matters as the point where the tail is faded out.
    return Envelope(attack, decay, 0.0, decay);
}

double Envelope::held(double t) const {
    if (t < attack_) {
        const double s = std::sin(0.5 * std::numbers::pi * t / attack_);
        return s * s;
    }
    return sustain_ + (1.0 - sustain_) * std::exp(-(t - attack_) / decay_);
}

double Envelope::at(double t, double gate) const {
    if (t <= 0.0) return 0.0;
    if (t < gate) return held(t);
    const double x = (t - gate) / release_;
    if (x >= 1.0) return 0.0;
    // A cubic fall sounds like a natural decay yet lands on zero.
    const double left = 1.0 - x;
    return held(gate) * left * left * left;
}

}  // namespace synth
