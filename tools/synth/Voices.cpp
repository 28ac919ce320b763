/*
 * Renders instruments as oscillators, filters and noise shaped by an envelope. Each voice hands
 * note() a lambda returning one raw sample, and note() scales it by the envelope and sizes the
 * clip. The lambdas advance oscillator, filter and Rng state on every call, so they need one call
 * per sample in time order. The Rng belongs to the caller, so sounds sharing one change with their
 * rendering order.
 */
#include "Voices.hpp"

#include "Envelope.hpp"
#include "Filter.hpp"
#include "Oscillator.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace synth::voices {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Clip for a note held for gate seconds, long enough for the envelope's release.
template <typename Voice>
Clip note(const Envelope& env, double gate, Voice voice) {
    return Clip::generate(env.end(gate), [&](double t) { return env.at(t, gate) * voice(t); });
}

// Turns a detune into a frequency factor: 1200 gives 2, and 7 gives about 1.00405, which takes 440
// Hz to 441.8.
double cents(double amount) { return std::pow(2.0, amount / 1200.0); }

}  // namespace

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

Clip bell(double hz, double seconds) {
    struct Partial {
        double ratio;
        double level;
        double decay;  // share of the ring time
    };
    // The two stretched partials at the top give the glassy strike.
    constexpr std::array<Partial, 6> partials{{{1.0, 1.0, 0.35},
                                               {2.0, 0.45, 0.22},
                                               {3.0, 0.18, 0.14},
                                               {4.17, 0.22, 0.09},
                                               {5.43, 0.1, 0.05},
                                               {6.8, 0.05, 0.03}}};
    const double gate = 0.75 * seconds;
    Clip out(seconds);
    for (const Partial& p : partials) {
        // At 3000 Hz the top two partials (16290 and 20400 Hz) are skipped, while 12510 Hz still
        // sounds.
        if (hz * p.ratio > 16000.0) continue;
        const Envelope env(0.0015, p.decay * seconds, 0.0, seconds - gate);
        Oscillator osc(Wave::Sine);
        out.mix(note(env, gate, [&](double) { return p.level * osc.next(hz * p.ratio); }), 0.0);
    }
    return out;
}

Clip mallet(double hz, double seconds) {
    const double gate = 0.7 * seconds;
    const Envelope env(0.003, 0.3 * seconds, 0.0, seconds - gate);
    Oscillator modulator(Wave::Sine);
    Oscillator carrier(Wave::Sine);
    Oscillator wood(Wave::Sine);
    return note(env, gate, [&](double t) {
        // The FM index falls fast: a woody knock that melts into a pure tone.
        const double index = 0.05 + 0.25 * std::exp(-t / 0.035);
        // The index is a phase shift in cycles, falling from 0.3 toward 0.05. The modulator runs
        // at the carrier's own pitch, which keeps the sidebands harmonic.
        const double body = carrier.next(hz, index * modulator.next(hz));
        return body + 0.12 * std::exp(-t / 0.02) * wood.next(4.0 * hz);
    });
}

Clip pluck(double hz, double seconds) {
    const Envelope env = Envelope::hit(0.002, 0.35 * seconds);
    Oscillator osc(Wave::Square);
    osc.setPulseWidth(0.3);
    Filter filter(hz * 6.0, 0.9);
    return note(env, 0.75 * seconds, [&](double t) {
        // Replaces the constructor's cutoff before the first sample, then falls from 7.5 times hz
        // toward 1.5, so 3300 Hz to 660 for a 440 Hz note.
        filter.set(hz * (1.5 + 6.0 * std::exp(-t / 0.05)), 0.9);
        return filter.lowPass(osc.next(hz));
    });
}

Clip pad(const std::vector<double>& hz, double gate) {
    const Envelope env(0.45, 1.2, 0.75, 0.9);
    Clip out(env.end(gate));
    // Each note is mixed at one over the chord size, so adding notes does not pile up level. An
    // empty chord skips the loop and its division.
    for (std::size_t i = 0; i < hz.size(); ++i) {
        // Different start phases keep the saws from lining up into one loud spike.
        Oscillator low(Wave::Saw, 0.13 * static_cast<double>(i));
        Oscillator high(Wave::Saw, 0.5 + 0.29 * static_cast<double>(i));
        Filter filter(1000.0, 0.7);
        out.mix(note(env, gate, [&](double t) {
            filter.set(1000.0 + 250.0 * std::sin(kTwoPi * 0.3 * t), 0.7);
            return filter.lowPass(0.5 * (low.next(hz[i] * cents(-7)) + high.next(hz[i] * cents(7))));
        }), 0.0, 1.0 / static_cast<double>(hz.size()));
    }
    return out;
}

Clip bass(double hz, double gate) {
    const Envelope env(0.006, 0.25, 0.55, 0.08);
    Oscillator sine(Wave::Sine);
    Oscillator saw(Wave::Saw);
    Filter filter(hz * 5.0, 0.8);
    return note(env, gate, [&](double) {
        return sine.next(hz) + 0.35 * filter.lowPass(saw.next(hz));
    });
}

Clip lead(double hz, double gate) {
    const Envelope env(0.012, 0.3, 0.7, 0.12);
    Oscillator pulse(Wave::Square);
    pulse.setPulseWidth(0.35);
    Oscillator sine(Wave::Sine);
    Oscillator vibrato(Wave::Sine);
    Filter filter(2800.0, 0.8);
    return note(env, gate, [&](double t) {
        // No vibrato until 0.15 s, half depth at 0.3 s and full from 0.45 s, where 440 Hz swings
        // by 1.76 Hz each way.
        const double depth = 0.004 * std::min(1.0, std::max(0.0, (t - 0.15) / 0.3));
        const double f = hz * (1.0 + depth * vibrato.next(5.5));
        return 0.6 * filter.lowPass(pulse.next(f)) + 0.4 * sine.next(f);
    });
}

Clip bubble(double hz, double seconds, Rng& rng) {
    const Envelope env(0.003, 0.3 * seconds, 0.0, 0.4 * seconds);
    Oscillator tone(Wave::Sine);
    Oscillator overtone(Wave::Sine);
    Filter wet(3000.0, 0.7);
    return note(env, 0.6 * seconds, [&](double t) {
        // The rise is relative to seconds: 400 Hz is at 700 halfway and nears 1000 at the end.
        const double f = hz * (1.0 + 1.5 * t / seconds);
        // A few milliseconds of soft noise: the wet lip of the bubble breaking.
        const double lip = 0.25 * std::exp(-t / 0.003) * wet.lowPass(rng.noise());
        return tone.next(f) + 0.2 * std::exp(-t / 0.02) * overtone.next(2.1 * f) + lip;
    });
}

Clip kick(double punch) {
    const Envelope env = Envelope::hit(0.002, 0.12);
    Oscillator osc(Wave::Sine);
    return note(env, 0.3, [&](double t) {
        // With punch 1 the pitch starts at 148 Hz, is near 85 after 35 ms and settles at 48. tanh
        // acts before the envelope, so the drive stays constant while the hit fades.
        return std::tanh(1.4 * osc.next(48.0 + punch * 100.0 * std::exp(-t / 0.035)));
    });
}

Clip snare(Rng& rng) {
    const Envelope env = Envelope::hit(0.001, 0.07);
    Filter filter(1800.0, 0.8);
    Oscillator body(Wave::Sine);
    return note(env, 0.2, [&](double t) {
        return 0.8 * filter.bandPass(rng.noise()) + 0.5 * std::exp(-t / 0.03) * body.next(190.0);
    });
}

Clip hat(Rng& rng, double decay) {
    const Envelope env = Envelope::hit(0.001, decay);
    Filter filter(7500.0, 0.7);
    // The gate is three decays long, so a longer decay also lengthens the clip instead of being
    // cut short.
    return note(env, 3.0 * decay, [&](double) { return filter.highPass(rng.noise()); });
}

Clip shaker(Rng& rng) {
    const Envelope env(0.012, 0.04, 0.0, 0.04);
    Filter filter(6000.0, 0.9);
    return note(env, 0.05, [&](double) { return filter.bandPass(rng.noise()); });
}

}  // namespace synth::voices
