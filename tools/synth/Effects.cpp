/*
 * Renders each effect as a Clip, either from one per-sample function or by mixing several such
 * layers and ready-made voices into a longer clip. Clip::generate calls the function in time
 * order, and the oscillators, filters and random source it captures by reference carry their state
 * from one sample to the next, so each should advance once per sample. Pitches and cutoffs mostly
 * follow glide, while an Envelope shapes the level. An envelope reaches zero at gate plus release,
 * and for Envelope::hit the release equals the decay, so that sum has to fit within the clip or
 * the tail is cut.
 */
#include "Effects.hpp"

#include "Envelope.hpp"
#include "Filter.hpp"
#include "Oscillator.hpp"
#include "Rng.hpp"
#include "Voices.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth::effects {

namespace {

using voices::midiHz;

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Exponential glide from a to b with time constant tau.
double glide(double a, double b, double t, double tau) { return b + (a - b) * std::exp(-t / tau); }

}  // namespace

// The pitch covers about 63% of its rise in the first 8 ms, reaching roughly 1066 Hz. The envelope
// is silent from 0.06 + 0.025 = 0.085 s, just inside the 0.09 s clip.
Clip buttonBlip() {
    const Envelope env = Envelope::hit(0.002, 0.025);
    Oscillator osc(Wave::Sine);
    return Clip::generate(0.09, [&](double t) {
        const double f = glide(880.0, 1175.0, t, 0.008);
        return env.at(t, 0.06) * osc.next(f, 0.04 * std::sin(kTwoPi * 2.0 * f * t));
    });
}

// The second note enters 50 ms after the first. The clip's length is fixed at 0.17 s, so mix drops
// whatever a voice would add beyond that.
Clip buttonChime() {
    Clip out(0.17);
    out.mix(voices::mallet(midiHz(88), 0.11), 0.0);          // E6
    out.mix(voices::mallet(midiHz(93), 0.12), 0.05, 0.85);  // A6
    return out;
}

Clip buttonTock() {
    const Envelope env = Envelope::hit(0.001, 0.03);
    Oscillator body(Wave::Sine);
    Oscillator knock(Wave::Triangle);
    Filter click(2000.0, 1.5);
    Rng rng(303);
    return Clip::generate(0.1, [&](double t) {
        const double f = glide(620.0, 450.0, t, 0.01);
        // The click fades with a 2 ms time constant, so by 10 ms it is below 1% and only the
        // pitched body is left.
        const double transient = std::exp(-t / 0.002) * click.bandPass(rng.noise());
        return env.at(t, 0.07) * (body.next(f) + 0.25 * knock.next(2.0 * f) + 0.6 * transient);
    });
}

Clip pop(int variant) {
    constexpr std::array<double, 4> pitch{480.0, 580.0, 700.0, 840.0};
    constexpr std::array<double, 4> length{0.19, 0.17, 0.155, 0.14};
    // Out-of-range variants take the nearest end: 7 plays as variant 3, at 840 Hz for 0.14 s. The
    // clamp also keeps both array lookups in bounds.
    const auto i = static_cast<std::size_t>(std::clamp(variant, 0, 3));
    Rng rng(101 + static_cast<std::uint32_t>(i));
    Clip out(length[i] + 0.03);
    // A low goo body under the bubble makes it sound squishy rather than watery.
    const Envelope bodyEnv = Envelope::hit(0.002, 0.025);
    Oscillator body(Wave::Sine);
    // The body sits an octave below the bubble, 240 Hz under variant 0's 480 Hz, and has died out
    // by 0.05 + 0.025 = 0.075 s.
    out.mix(Clip::generate(0.08, [&](double t) { return bodyEnv.at(t, 0.05) * body.next(0.5 * pitch[i]); }),
            0.0, 0.4);
    out.mix(voices::bubble(pitch[i], length[i], rng), 0.005);
    return out;
}

Clip lose() {
    // Four sliding notes, each opening and closing a "wah" filter; the last one sags.
    constexpr std::array<double, 4> notes{67, 66, 65, 64};  // G4 F#4 F4 E4
    constexpr double step = 0.22;
    constexpr double lastLength = 0.45;
    const Envelope noteEnv(0.03, 0.12, 0.6, 0.05);
    Oscillator saw(Wave::Saw);
    Oscillator square(Wave::Square);
    Oscillator wobble(Wave::Sine);
    Filter wah(800.0, 2.0);
    // Lives outside the sample function so it can remember the last pitch. It starts on the first
    // note, so only later notes are slid into, with a 15 ms time constant.
    double pitch = midiHz(notes[0]);
    return Clip::generate(3 * step + lastLength, [&](double t) {
        // The last note lasts longer than one step, so the index has to be capped: at t = 1.0, t /
        // step is about 4.5, which would read past the four notes.
        const auto index = std::min<std::size_t>(static_cast<std::size_t>(t / step), 3);
        const double start = static_cast<double>(index) * step;
        const double local = t - start;
        // Closing the gate 60 ms early leaves room for the 50 ms release, so the level, and the
        // wah with it, shuts fully before the next note opens it.
        const double gate = (index == 3 ? lastLength : step) - 0.06;
        double target = midiHz(notes[index]);
        double depth = 0.0;
        if (index == 3) {
            // The last note sinks by 6% over its length, while its vibrato deepens to 3% during
            // the first 0.15 s.
            target *= 1.0 - 0.06 * std::min(1.0, local / lastLength);
            depth = 0.03 * std::min(1.0, local / 0.15);
        }
        // The pitch slides into each note instead of jumping.
        pitch += (target - pitch) * (1.0 - std::exp(-1.0 / (0.015 * kSampleRate)));
        // Vibrato is applied to a copy, so it never feeds back into the sliding pitch. The wobble
        // advances during the earlier notes too, where depth is zero.
        const double f = pitch * (1.0 + depth * wobble.next(5.0));
        const double level = noteEnv.at(local, gate);
        // The cutoff follows the loudness, from 350 Hz at silence to 2150 Hz at full level, which
        // makes the wah open and close with each note.
        wah.set(350.0 + 1800.0 * level, 2.0);
        return level * wah.lowPass(0.6 * saw.next(f) + 0.4 * square.next(f));
    });
}

Clip win() {
    constexpr std::array<double, 5> arpeggio{72, 76, 79, 84, 79};  // C5 E5 G5 C6 G5
    constexpr std::array<double, 3> chord{84, 88, 91};             // C6 E6 G6
    Clip out(1.5);
    // Notes start 90 ms apart, the last at 0.36 s, and ring over one another.
    for (std::size_t i = 0; i < arpeggio.size(); ++i)
        out.mix(voices::bell(midiHz(arpeggio[i]), 0.55), 0.09 * static_cast<double>(i), 0.8);
    // All three chord notes start together at 0.55 s, after a short gap that sets the landing
    // apart from the run.
    for (double n : chord) out.mix(voices::bell(midiHz(n), 0.95), 0.55, 0.6);
    // A soft low mallet gives the chord some body.
    out.mix(voices::mallet(midiHz(60), 0.9), 0.55, 0.5);
    out.mix(voices::mallet(midiHz(67), 0.9), 0.55, 0.35);
    return out;
}

Clip swallow() {
    // A buzzy throat sound through a closing mouth formant, then a bubble going down.
    const Envelope throatEnv(0.015, 0.08, 0.3, 0.06);
    Oscillator throat(Wave::Saw);
    Filter mouth(1000.0, 4.0);
    Oscillator thump(Wave::Sine);
    Clip out(0.42);
    out.mix(Clip::generate(0.24, [&](double t) {
        // The formant falls faster than the throat's pitch (time constants of 0.06 s and 0.08 s),
        // so the sound darkens as it drops.
        mouth.set(glide(1000.0, 320.0, t, 0.06), 4.0);
        const double voice = mouth.bandPass(throat.next(glide(140.0, 95.0, t, 0.08)));
        return throatEnv.at(t, 0.16) * (voice + 0.7 * thump.next(glide(95.0, 60.0, t, 0.05)));
    }), 0.0);
    const Envelope dropEnv(0.004, 0.05, 0.0, 0.06);
    Oscillator drop(Wave::Sine);
    // The drop starts at 0.2 s, under the last of the throat sound, which reaches zero at 0.22 s.
    // Its own envelope ends exactly with its 0.16 s layer.
    out.mix(Clip::generate(0.16, [&](double t) {
        return dropEnv.at(t, 0.1) * drop.next(glide(380.0, 130.0, t, 0.04));
    }), 0.2, 0.8);
    return out;
}

Clip laser() {
    const Envelope env = Envelope::hit(0.002, 0.1);
    Oscillator square(Wave::Square);
    Oscillator saw(Wave::Saw);
    Oscillator warble(Wave::Sine);
    Filter filter(3000.0, 3.0);
    return Clip::generate(0.4, [&](double t) {
        const double f = glide(2400.0, 200.0, t, 0.07) * (1.0 + 0.08 * warble.next(35.0));
        // The cutoff tracks the pitch, so the brightness falls with the zap: 4100 Hz at the
        // opening 2400 Hz, and 800 Hz as the pitch nears 200 Hz.
        filter.set(1.5 * f + 500.0, 3.0);
        // The saw runs 1% sharp of the square, so the two drift in and out of phase and thicken
        // the tone.
        return env.at(t, 0.3) * filter.lowPass(0.5 * square.next(f) + 0.5 * saw.next(1.01 * f));
    });
}

Clip cannon() {
    const Envelope boomEnv(0.004, 0.25, 0.0, 0.3);
    const Envelope blastEnv = Envelope::hit(0.002, 0.15);
    Oscillator boom(Wave::Sine);
    Filter blast(2000.0, 0.7);
    Rng rng(707);
    return Clip::generate(0.9, [&](double t) {
        blast.set(glide(2000.0, 120.0, t, 0.05), 0.7);
        const double low = boomEnv.at(t, 0.6) * boom.next(glide(150.0, 55.0, t, 0.06));
        const double air = blastEnv.at(t, 0.6) * blast.lowPass(rng.noise());
        // tanh holds the sum within -1 and 1 and rounds its peaks, so the boom and the blast can
        // overlap without a hard clip.
        return std::tanh(1.2 * (low + 0.6 * air));
    });
}

Clip buzz() {
    const Envelope env(0.01, 1.0, 1.0, 0.06);
    Oscillator a(Wave::Saw);
    Oscillator b(Wave::Saw, 0.3);
    Oscillator flutter(Wave::Sine);
    Filter tone(1200.0, 0.8);
    Filter spark(3000.0, 1.2);
    Rng rng(404);
    return Clip::generate(0.5, [&](double t) {
        // The 0.7 Hz difference between the saws makes a slow beat, of which the half-second clip
        // holds about a third.
        const double hum = tone.bandPass(a.next(110.0) + b.next(110.7));
        const double tremolo = 1.0 - 0.35 * (0.5 + 0.5 * flutter.next(25.0));
        // Sparse random crackles ride on top of the hum.
        const double crackle = rng.unit() < 0.003 ? rng.noise() * 3.0 : 0.0;
        // The spark filter is fed on every sample, zeros included, so it goes on ringing after
        // each crackle instead of freezing until the next one.
        return env.at(t, 0.44) * (tremolo * hum + 0.5 * spark.bandPass(crackle));
    });
}

Clip splat() {
    const Envelope squelchEnv = Envelope::hit(0.002, 0.12);
    const Envelope thudEnv = Envelope::hit(0.002, 0.08);
    Filter squelch(1400.0, 2.5);
    Oscillator wobble(Wave::Sine);
    Oscillator thud(Wave::Sine);
    Rng rng(505);
    Clip out(0.5);
    out.mix(Clip::generate(0.48, [&](double t) {
        // The cutoff wobbles by 30% around its falling path 18 times a second, which gives the
        // noise its wet sound.
        squelch.set(glide(1400.0, 250.0, t, 0.08) * (1.0 + 0.3 * wobble.next(18.0)), 2.5);
        const double wet = squelchEnv.at(t, 0.35) * squelch.bandPass(rng.noise());
        return wet + 0.8 * thudEnv.at(t, 0.3) * thud.next(glide(110.0, 55.0, t, 0.04));
    }), 0.0);
    // Droplets landing after the splash.
    constexpr std::array<double, 3> dropAt{0.18, 0.27, 0.36};
    constexpr std::array<double, 3> dropGain{0.35, 0.25, 0.18};
    // The droplets rise in pitch, 900, 1050 and 1200 Hz, while getting quieter.
    for (std::size_t i = 0; i < dropAt.size(); ++i)
        out.mix(voices::bubble(900.0 + 150.0 * static_cast<double>(i), 0.04, rng), dropAt[i], dropGain[i]);
    return out;
}

Clip thud() {
    const Envelope env = Envelope::hit(0.002, 0.09);
    const Envelope dustEnv = Envelope::hit(0.004, 0.12);
    Oscillator body(Wave::Sine);
    Filter dust(900.0, 0.8);
    Rng rng(808);
    return Clip::generate(0.45, [&](double t) {
        const double low = env.at(t, 0.3) * body.next(glide(120.0, 45.0, t, 0.05));
        // Both layers are summed before tanh, so a loud body squashes the dust along with it.
        return std::tanh(1.4 * (low + 0.5 * dustEnv.at(t, 0.3) * dust.lowPass(rng.noise())));
    });
}

Clip ogreHit() {
    const Envelope env(0.02, 0.18, 0.4, 0.15);
    Oscillator voice(Wave::Saw);
    Oscillator growl(Wave::Sine);
    Filter throat(700.0, 2.0);
    return Clip::generate(0.55, [&](double t) {
        const double pitch = glide(180.0, 95.0, t, 0.15) * (1.0 + 0.06 * growl.next(31.0));
        throat.set(glide(900.0, 400.0, t, 0.2), 2.0);
        // The envelope sits inside tanh, so the distortion follows the loudness: the attack is
        // driven hard and the tail comes out almost undistorted. Moving it outside would keep the
        // growl equally rough throughout.
        return std::tanh(1.8 * env.at(t, 0.3) * throat.bandPass(voice.next(pitch)));
    });
}

Clip ogreThrow() {
    const Envelope env(0.05, 0.2, 0.6, 0.1);
    Oscillator whistle(Wave::Sine);
    Filter air(2500.0, 3.0);
    Rng rng(909);
    return Clip::generate(0.4, [&](double t) {
        // With a 0.25 s time constant the whistle is still falling when the gate closes: at 0.28 s
        // it is near 861 Hz, well short of 600 Hz.
        const double tone = 0.5 * whistle.next(glide(1400.0, 600.0, t, 0.25));
        air.set(glide(3000.0, 1200.0, t, 0.2), 3.0);
        return env.at(t, 0.28) * (tone + 0.6 * air.bandPass(rng.noise()));
    });
}

Clip ogreDeath() {
    const Envelope boomEnv(0.005, 0.6, 0.0, 0.6);
    const Envelope rumbleEnv(0.05, 1.2, 0.0, 0.4);
    Oscillator boom(Wave::Sine);
    Filter rumble(400.0, 0.7);
    Rng rng(1001);
    Clip out(1.8);
    // The boom and the rumble both reach zero at 1.6 s (1.0 + 0.6 and 1.2 + 0.4), inside the 1.7 s
    // layer.
    out.mix(Clip::generate(1.7, [&](double t) {
        const double low = boomEnv.at(t, 1.0) * boom.next(glide(110.0, 32.0, t, 0.3));
        rumble.set(glide(900.0, 120.0, t, 0.5), 0.7);
        return std::tanh(1.3 * (low + 0.8 * rumbleEnv.at(t, 1.2) * rumble.lowPass(rng.noise())));
    }), 0.0);
    // A falling three-note groan over the boom.
    constexpr std::array<int, 3> groan{50, 46, 41};
    // The groans start at 0.1, 0.32 and 0.54 s, while the boom is still sounding.
    for (std::size_t i = 0; i < groan.size(); ++i)
        out.mix(voices::bass(midiHz(groan[i]), 0.25), 0.1 + 0.22 * static_cast<double>(i), 0.5);
    return out;
}

Clip star() {
    Clip out(0.9);
    out.mix(voices::bell(midiHz(88), 0.8), 0.0);        // E6
    out.mix(voices::bell(midiHz(95), 0.8), 0.06, 0.8);  // B6
    // Little high glints scattered over the first half second.
    Rng rng(606);
    // Later passes are quieter, from a gain of 0.25 down to 0.075, but their start times are
    // random, so the glints don't fade in order. Pitch is drawn before time; swapping the two
    // draws would change the pattern.
    for (int i = 0; i < 8; ++i) {
        const double hz = 3000.0 + 3000.0 * rng.unit();
        const double at = 0.05 + 0.45 * rng.unit();
        const Envelope env = Envelope::hit(0.001, 0.03);
        Oscillator glint(Wave::Sine);
        out.mix(Clip::generate(0.12, [&](double t) { return env.at(t, 0.09) * glint.next(hz); }), at,
                0.25 * (1.0 - i / 10.0));
    }
    return out;
}

Clip tick() {
    const Envelope clickEnv = Envelope::hit(0.0005, 0.006);
    const Envelope toneEnv = Envelope::hit(0.0005, 0.01);
    Filter click(3200.0, 3.0);
    Oscillator tone(Wave::Sine);
    Rng rng(808);
    // Both layers are over by 0.04 s, the tone last, leaving 10 ms of silence at the end.
    return Clip::generate(0.05, [&](double t) {
        const double snap = clickEnv.at(t, 0.03) * click.bandPass(rng.noise());
        return snap + 0.5 * toneEnv.at(t, 0.03) * tone.next(1800.0);
    });
}

Clip charge() {
    const Envelope env(0.05, 0.2, 0.9, 0.08);
    Oscillator whine(Wave::Saw);
    Oscillator hum(Wave::Square);
    Oscillator flutter(Wave::Sine);
    Filter tone(600.0, 3.0);
    Filter spark(3500.0, 1.5);
    Rng rng(909);
    return Clip::generate(1.7, [&](double t) {
        // The whine climbs the whole way, so the player hears the burst coming.
        const double f = 180.0 + 700.0 * t * t / 2.6;
        // At 1.6 s the whine has reached about 869 Hz and the cutoff about 2038 Hz, so the tone
        // brightens as it climbs.
        tone.set(2.0 * f + 300.0, 3.0);
        const double body = tone.lowPass(0.6 * whine.next(f) + 0.25 * hum.next(55.0));
        // The flutter speeds up as well, from 8 Hz to about 30 Hz at 1.6 s, and the crackle
        // threshold below grows from 0.002 to 0.018 in that time.
        const double tremolo = 1.0 - 0.4 * (0.5 + 0.5 * flutter.next(8.0 + 14.0 * t));
        const double crackle = rng.unit() < 0.002 + 0.01 * t ? rng.noise() * 2.5 : 0.0;
        return 0.7 * env.at(t, 1.6) * (tremolo * body + 0.4 * spark.bandPass(crackle));
    });
}

Clip portal() {
    const Envelope swirlEnv(0.08, 0.2, 0.6, 0.15);
    Filter swirl(400.0, 5.0);
    Oscillator sweep(Wave::Sine);
    Rng rng(313);
    Clip out(0.6);
    out.mix(Clip::generate(0.45, [&](double t) {
        // The factor 1 - t narrows the sweep from above: the cutoff can reach 1300 Hz at the start
        // but only about 1030 Hz at 0.3 s, and its floor stays at 400 Hz.
        swirl.set(400.0 + 900.0 * (0.5 + 0.5 * sweep.next(6.0)) * (1.0 - t), 5.0);
        return swirlEnv.at(t, 0.3) * swirl.bandPass(rng.noise());
    }), 0.0);
    // The pop enters at 0.38 s, before the swirl's release ends at 0.45 s, so no gap separates
    // them.
    out.mix(voices::bubble(520.0, 0.08, rng), 0.38, 0.7);
    return out;
}

Clip whirr() {
    Oscillator blade(Wave::Saw);
    Oscillator spin(Wave::Sine);
    Filter air(900.0, 2.0);
    Rng rng(121);
    // The fixed rates fit this length: 90 Hz gives 45 cycles and 8 Hz gives 4, so both oscillators
    // come back to their starting phase. A new length has to keep those counts whole. There is no
    // envelope, as a fade would be heard on every repeat.
    constexpr double kLength = 0.5;
    return Clip::generate(kLength, [&](double t) {
        // Four sweeps a clip, so the loop joins where the blade passes.
        const double pass = 0.5 + 0.5 * std::sin(kTwoPi * 4.0 * t / kLength);
        air.set(700.0 + 900.0 * pass, 2.0);
        return 0.35 * (0.4 + 0.6 * pass) * air.bandPass(0.5 * rng.noise() + 0.5 * blade.next(90.0 + 8.0 * spin.next(8.0)));
    });
}

Clip rumble() {
    const Envelope env(0.1, 0.3, 0.7, 0.4);
    Filter low(140.0, 0.9);
    Oscillator thud(Wave::Sine);
    Rng rng(1717);
    return Clip::generate(1.2, [&](double t) {
        // The envelope is applied after tanh, so the swell changes the loudness but not the amount
        // of distortion.
        return env.at(t, 0.7) * std::tanh(2.0 * (low.lowPass(rng.noise()) + 0.5 * thud.next(glide(60.0, 38.0, t, 0.3))));
    });
}

Clip gulp() {
    // A wide mouth closing over a sinking low tone.
    const Envelope env(0.01, 0.12, 0.4, 0.12);
    Oscillator throat(Wave::Saw);
    Oscillator sink(Wave::Sine);
    Filter mouth(800.0, 5.0);
    return Clip::generate(0.5, [&](double t) {
        // The mouth closes towards 200 Hz with a narrow resonance, while the sink tone falls from
        // 160 Hz to take over the low end.
        mouth.set(glide(800.0, 200.0, t, 0.1), 5.0);
        const double voice = mouth.bandPass(throat.next(glide(110.0, 60.0, t, 0.12)));
        return env.at(t, 0.35) * std::tanh(1.5 * (voice + 0.8 * sink.next(glide(160.0, 45.0, t, 0.15))));
    });
}

Clip holeOuch(int variant) {
    const Envelope env(0.01, 0.1, 0.5, 0.12);
    Oscillator voice(Wave::Square);
    Oscillator wobble(Wave::Sine);
    Filter throat(1200.0, 3.0);
    // Any variant other than 0 gives the rising yelp.
    const double from = variant == 0 ? 520.0 : 300.0;
    const double to = variant == 0 ? 260.0 : 480.0;
    return Clip::generate(0.4, [&](double t) {
        const double pitch = glide(from, to, t, 0.1) * (1.0 + 0.12 * wobble.next(18.0));
        return 0.7 * env.at(t, 0.25) * throat.lowPass(voice.next(pitch));
    });
}

Clip mindHum() {
    Oscillator low(Wave::Saw);
    Oscillator high(Wave::Sine);
    Filter tone(500.0, 4.0);
    constexpr double kLength = 1.0;
    return Clip::generate(kLength, [&](double t) {
        // Two throbs a clip, so the loop joins on a trough.
        const double throb = 0.5 - 0.5 * std::cos(kTwoPi * 2.0 * t / kLength);
        tone.set(300.0 + 500.0 * throb, 4.0);
        // The 0.3 floor keeps the hum audible in the troughs instead of pulsing to silence.
        return 0.4 * (0.3 + 0.7 * throb) * (tone.bandPass(low.next(65.0)) + 0.3 * high.next(390.0));
    });
}

Clip holeDeath() {
    const Envelope env(0.01, 0.8, 0.0, 0.6);
    Oscillator voice(Wave::Saw);
    Oscillator boom(Wave::Sine);
    Filter air(3000.0, 1.0);
    Rng rng(6060);
    return Clip::generate(1.6, [&](double t) {
        // The air closes from 4000 Hz while the saw and the boom sink at their own rates, so the
        // layers collapse one after another.
        air.set(glide(4000.0, 200.0, t, 0.4), 1.0);
        const double swirl = 0.4 * voice.next(glide(900.0, 40.0, t, 0.35));
        return env.at(t, 1.0) * std::tanh(1.4 * (swirl + boom.next(glide(120.0, 30.0, t, 0.5)) + 0.5 * air.lowPass(rng.noise())));
    });
}

Clip jellyRage() {
    const Envelope env(0.04, 0.3, 0.7, 0.2);
    Oscillator growl(Wave::Saw);
    Oscillator rasp(Wave::Square);
    Oscillator flutter(Wave::Sine);
    Filter tone(500.0, 2.0);
    return Clip::generate(0.7, [&](double t) {
        const double f = glide(70.0, 130.0, t, 0.3);
        tone.set(300.0 + 900.0 * t, 2.0);
        // Roughness swings between 0.5 and 1 and is applied before tanh, so the flutter changes
        // the distortion as well as the level.
        const double roughness = 1.0 - 0.5 * (0.5 + 0.5 * flutter.next(30.0));
        return env.at(t, 0.5) * std::tanh(2.2 * roughness * tone.lowPass(growl.next(f) + 0.4 * rasp.next(f * 1.01)));
    });
}

Clip jellyShot() {
    // A slow gulp while the jelly draws in its shot, then the spit at 1.4 s.
    const Envelope gulpEnv(0.2, 0.6, 0.8, 0.4);
    const Envelope spitEnv = Envelope::hit(0.003, 0.18);
    Oscillator gulp(Wave::Sine);
    Oscillator wobble(Wave::Sine);
    Filter spray(1800.0, 1.5);
    Rng rng(2024);
    Clip out(1.7);
    // Both layers share the gulp oscillator, so the spit picks up the phase where the draw-in
    // stopped. The two mixes therefore have to stay in this order.
    out.mix(Clip::generate(1.4, [&](double t) {
        // The pitch climbs from 120 to 280 Hz over 1.4 s, and the wobble quickens from 6 Hz to
        // 14.4 Hz.
        const double f = 120.0 + 160.0 * t / 1.4 + 25.0 * wobble.next(6.0 + 6.0 * t);
        return 0.45 * gulpEnv.at(t, 1.0) * gulp.next(f);
    }), 0.0);
    out.mix(Clip::generate(0.3, [&](double t) {
        return spitEnv.at(t, 0.2) * (0.7 * gulp.next(glide(700.0, 180.0, t, 0.05)) + 0.6 * spray.bandPass(rng.noise()));
    }), 1.4);
    return out;
}

Clip daze() {
    const Envelope env(0.01, 0.2, 0.6, 0.25);
    Oscillator tone(Wave::Triangle);
    Oscillator wobble(Wave::Sine);
    return Clip::generate(0.8, [&](double t) {
        // A falling, seasick wobble: the zombie goo has lost its way.
        const double f = glide(900.0, 300.0, t, 0.35) * (1.0 + 0.08 * wobble.next(7.0));
        return 0.45 * env.at(t, 0.5) * tone.next(f);
    });
}

Clip shock() {
    const Envelope env(0.01, 0.2, 0.9, 0.1);
    Oscillator hum(Wave::Saw);
    Oscillator hum2(Wave::Saw, 0.5);
    Oscillator flutter(Wave::Sine);
    Filter tone(1500.0, 1.0);
    Filter spark(4000.0, 1.5);
    Rng rng(1515);
    return Clip::generate(1.5, [&](double t) {
        // The hums lie close to a 3:2 ratio, but 135.5 Hz is half a hertz above the exact 135,
        // which makes their shared harmonics beat.
        const double body = tone.bandPass(hum.next(90.0) + hum2.next(135.5));
        const double tremolo = 1.0 - 0.5 * (0.5 + 0.5 * flutter.next(40.0));
        const double crackle = rng.unit() < 0.02 ? rng.noise() * 3.0 : 0.0;
        // Hum and crackle go through tanh together, so bursts are held down instead of spiking
        // above the hum.
        return 0.6 * env.at(t, 1.4) * std::tanh(1.8 * (tremolo * body + 0.6 * spark.bandPass(crackle)));
    });
}

Clip inflate() {
    Oscillator rubber(Wave::Triangle);
    Oscillator wobble(Wave::Sine);
    Filter air(1800.0, 1.2);
    Filter skin(700.0, 6.0);
    Rng rng(2323);
    constexpr double kLength = 0.8;
    return Clip::generate(kLength, [&](double t) {
        // Two full breaths per clip, so both ends of the loop fall on the quietest point.
        const double breath = 0.5 - 0.5 * std::cos(kTwoPi * 2.0 * t / kLength);
        // The skin's squeak wobbles a whole number of times a loop.
        const double f = 230.0 + 70.0 * breath + 10.0 * wobble.next(7.5);
        // The resonance follows the squeak at 2.5 times its pitch. That pitch averages 265 Hz, or
        // 212 whole cycles in 0.8 s, so the rubber tone also closes its loop.
        skin.set(2.5 * f, 6.0);
        const double hiss = air.bandPass(rng.noise());
        return (0.3 + 0.7 * breath) * (0.3 * hiss + 0.7 * skin.bandPass(rubber.next(f)));
    });
}

}  // namespace synth::effects
