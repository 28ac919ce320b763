#include "Oscillator.hpp"

#include "Clip.hpp"

#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Smooths the jump of a saw or square over the sample on each side of it.
double polyBlep(double t, double step) {
    if (t < step) {
        t /= step;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - step) {
        t = (t - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

Oscillator::Oscillator(Wave wave, double startPhase) : wave_(wave), phase_(wrap(startPhase)) {}

double Oscillator::shape(double phase, double step) const {
    switch (wave_) {
    case Wave::Sine:
        return std::sin(2.0 * std::numbers::pi * phase);
    case Wave::Triangle:
        return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Wave::Saw:
        return 2.0 * phase - 1.0 - polyBlep(phase, step);
    case Wave::Square: {
        // Shifted by the pulse's average so narrow pulses carry no DC offset.
        const double level = (phase < width_ ? 1.0 : -1.0) - (2.0 * width_ - 1.0);
        return level + polyBlep(phase, step) - polyBlep(wrap(phase - width_ + 1.0), step);
    }
    }
    return 0.0;
}

double Oscillator::next(double hz, double phaseMod) {
    const double step = std::abs(hz) / kSampleRate;
    const double out = shape(wrap(phase_ + phaseMod), step);
    phase_ = wrap(phase_ + hz / kSampleRate);
    return out;
}

}  // namespace synth
