#include "Themes.hpp"

#include "Rng.hpp"
#include "Sequencer.hpp"
#include "Voices.hpp"

#include <vector>

namespace synth::themes {

namespace {

using voices::midiHz;

constexpr int kBeatsPerBar = 4;
constexpr int kBarsPerSection = 8;

struct Chord {
    std::vector<int> tones; // three tones around middle C
    int root;               // the bass note
};

// How one theme sounds: its tempo, its two chord rounds, its voices and how busy its drums are.
struct ThemeStyle {
    double bpm;
    std::uint32_t seed;
    std::vector<Chord> tune;   // eight bars
    std::vector<Chord> second; // eight bars
    int leadOctave;            // added to the chord tones for the melody
    bool bells;                // a glassy melody voice in place of the pulse lead
    double swing;              // how late the off-beat eighths fall, in beats
    double drums;              // 0 for none, 1 for a full kit
};

std::vector<double> hz(const std::vector<int>& notes) {
    std::vector<double> out;
    for (int n : notes) out.push_back(midiHz(n));
    return out;
}

// A melody for eight bars: on each beat it steps to a tone of that bar's chord, now and then
// splitting the beat in two or holding it; the same seed always gives the same tune.
struct Note {
    double beat;
    double beats;
    int midi;
};

std::vector<Note> compose(const std::vector<Chord>& bars, int octave, Rng& rng) {
    std::vector<Note> tune;
    int last = 1;
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const std::vector<int>& tones = bars[bar].tones;
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            const double at = static_cast<double>(bar * kBeatsPerBar + beat);
            const double roll = rng.unit();
            if (roll < 0.15 && beat > 0) continue; // a rest
            // Mostly a step to a neighbouring chord tone, sometimes a leap.
            const int step = rng.unit() < 0.7 ? (rng.unit() < 0.5 ? -1 : 1) : (rng.unit() < 0.5 ? -2 : 2);
            last = (last + step + 6) % 3;
            const int pitch = tones[static_cast<std::size_t>(last)] + octave;
            if (roll > 0.7) {
                tune.push_back({at, 0.5, pitch});
                tune.push_back({at + 0.5, 0.5, tones[static_cast<std::size_t>((last + 1) % 3)] + octave});
            } else {
                tune.push_back({at, beat == 3 ? 1.0 : (roll < 0.45 ? 2.0 : 1.0), pitch});
            }
        }
    }
    return tune;
}

void playTune(Sequencer& seq, const std::vector<Note>& tune, double from, int transpose, bool bells, double gain) {
    for (const Note& n : tune) {
        const double hzNote = midiHz(n.midi + transpose);
        const Clip note = bells ? voices::bell(hzNote, seq.seconds(n.beats) + 0.8)
                                : voices::lead(hzNote, 0.85 * seq.seconds(n.beats));
        seq.placeWithEcho(note, from + n.beat, gain, 0.75, 0.25, 1);
    }
}

void playSection(Sequencer& seq, const std::vector<Chord>& bars, double from, double padGain, double bassGain,
                 double swing) {
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const double start = from + static_cast<double>(bar * kBeatsPerBar);
        seq.place(voices::pad(hz(bars[bar].tones), seq.seconds(kBeatsPerBar) - 0.3), start, padGain);
        if (bassGain <= 0.0) continue;
        for (double beat : {0.0, 1.5 + swing, 2.0, 3.0 + swing})
            seq.place(voices::bass(midiHz(bars[bar].root + (beat == 2.0 ? 7 : 0)), seq.seconds(0.45)), start + beat,
                      bassGain);
    }
}

void playArpeggio(Sequencer& seq, const std::vector<Chord>& bars, double from, double swing, double gain) {
    constexpr int order[] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        for (int step = 0; step < 8; ++step) {
            const double beat = 0.5 * step + (step % 2 == 1 ? swing : 0.0);
            seq.place(voices::pluck(midiHz(bars[bar].tones[static_cast<std::size_t>(order[step])] + 12), 0.25),
                      from + static_cast<double>(bar * kBeatsPerBar) + beat, gain);
        }
}

void playDrums(Sequencer& seq, double from, double to, double swing, double level, Rng& rng) {
    if (level <= 0.0) return;
    for (double beat = from; beat < to; beat += 1.0) {
        seq.place(voices::kick(1.0), beat, 0.5 * level);
        if (static_cast<int>(beat) % 2 == 1) seq.place(voices::snare(rng), beat, 0.3 * level);
        seq.place(voices::hat(rng, 0.03), beat + 0.5 + swing, 0.09 * level);
    }
}

// Tune, second tune, the tune again an octave up over the full band, then a bridge of pads
// and the second tune's chords with no drums, leading back to the top.
Clip render(const ThemeStyle& style) {
    constexpr double kSection = kBarsPerSection * kBeatsPerBar;
    const int beats = static_cast<int>(4 * kSection);
    Sequencer seq(style.bpm, beats);
    Rng rng(style.seed);
    const std::vector<Note> tune = compose(style.tune, style.leadOctave, rng);
    const std::vector<Note> answer = compose(style.second, style.leadOctave, rng);

    playSection(seq, style.tune, 0.0, 0.16, 0.38, style.swing);
    playTune(seq, tune, 0.0, 0, style.bells, 0.33);
    playDrums(seq, 0.0, kSection, style.swing, 0.6 * style.drums, rng);

    playSection(seq, style.second, kSection, 0.16, 0.38, style.swing);
    playArpeggio(seq, style.second, kSection, style.swing, 0.12);
    playTune(seq, answer, kSection, 0, !style.bells, 0.28);
    playDrums(seq, kSection, 2 * kSection, style.swing, style.drums, rng);

    playSection(seq, style.tune, 2 * kSection, 0.14, 0.42, style.swing);
    playArpeggio(seq, style.tune, 2 * kSection, style.swing, 0.1);
    playTune(seq, tune, 2 * kSection, 12, style.bells, 0.26);
    playDrums(seq, 2 * kSection, 3 * kSection, style.swing, style.drums, rng);

    playSection(seq, style.second, 3 * kSection, 0.22, 0.0, style.swing);
    playTune(seq, answer, 3 * kSection, -12, true, 0.3);
    return seq.loop();
}

const Chord kC{{60, 64, 67}, 36}, kAm{{57, 60, 64}, 33}, kF{{57, 60, 65}, 41}, kG{{55, 59, 62}, 43},
    kDm{{57, 62, 65}, 38}, kEm{{59, 64, 67}, 40}, kBb{{58, 62, 65}, 34}, kE{{56, 59, 64}, 40},
    kA{{57, 61, 64}, 45}, kD{{57, 62, 66}, 38}, kB{{59, 63, 66}, 35}, kCsm{{56, 61, 64}, 37},
    kGsm{{56, 59, 63}, 44}, kFsm{{57, 61, 66}, 42};

} // namespace

Clip meadow() {
    return render({112.0, 7101, {kC, kG, kAm, kF, kC, kG, kF, kG}, {kF, kC, kDm, kG, kAm, kEm, kF, kG}, 12, false, 0.0, 1.0});
}

Clip workshop() {
    return render({104.0, 7202, {kF, kDm, kBb, kC, kF, kDm, kG, kC}, {kBb, kF, kG, kC, kDm, kAm, kBb, kC}, 12, true, 0.12, 0.8});
}

Clip jungle() {
    return render({118.0, 7303, {kDm, kBb, kC, kAm, kDm, kBb, kG, kA}, {kBb, kC, kDm, kAm, kBb, kG, kC, kA}, 12, false, 0.06, 1.0});
}

Clip nightSky() {
    return render({96.0, 7404, {kEm, kC, kG, kD, kEm, kC, kAm, kB}, {kC, kG, kD, kEm, kC, kAm, kD, kB}, 24, true, 0.0, 0.5});
}

Clip ogre() {
    return render({126.0, 7505, {kAm, kF, kDm, kE, kAm, kF, kG, kE}, {kDm, kAm, kF, kE, kDm, kAm, kBb, kE}, 12, false, 0.0, 1.2});
}

Clip blackHole() {
    return render({124.0, 7606, {kCsm, kA, kE, kGsm, kCsm, kA, kFsm, kGsm}, {kA, kE, kB, kCsm, kFsm, kA, kB, kGsm}, 24, true, 0.0, 0.9});
}

} // namespace synth::themes
