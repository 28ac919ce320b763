#include "Music.hpp"

#include "Rng.hpp"
#include "Sequencer.hpp"
#include "Voices.hpp"

#include <vector>

namespace synth::music {

namespace {

using voices::midiHz;

constexpr int kBeatsPerBar = 4;

// In a bass figure, midi is the interval above the bar's root rather than a pitch.
struct Note {
    double beat;
    double beats;
    int midi;
};

struct Chord {
    std::vector<int> tones;  // pad voicing, around middle C
    int root;                // bass note
};

std::vector<double> hz(const std::vector<int>& notes) {
    std::vector<double> out;
    for (int n : notes) out.push_back(midiHz(n));
    return out;
}

// One chord per bar; each pad swells in and its release overlaps the next bar's.
void playPads(Sequencer& seq, const std::vector<Chord>& bars, double gain) {
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        seq.place(voices::pad(hz(bars[bar].tones), seq.seconds(kBeatsPerBar) - 0.3),
                  static_cast<double>(bar * kBeatsPerBar), gain);
}

// The same bass figure under every bar, moved to that bar's root.
void playBass(Sequencer& seq, const std::vector<Chord>& bars, const std::vector<Note>& figure, double gain) {
    for (std::size_t bar = 0; bar < bars.size(); ++bar)
        for (const Note& n : figure)
            seq.place(voices::bass(midiHz(bars[bar].root + n.midi), seq.seconds(n.beats)),
                      static_cast<double>(bar * kBeatsPerBar) + n.beat, gain);
}

// A drum hit every `every` beats from beat `first` to the end of the loop.
template <typename Hit>
void playPattern(Sequencer& seq, int beats, double first, double every, double gain, Hit hit) {
    for (double beat = first; beat < beats; beat += every) seq.place(hit(), beat, gain);
}

void playMenuMelody(Sequencer& seq) {
    const std::vector<Note> melody{
        {0, 1.5, 76},  {1.5, 0.5, 74}, {2, 1, 72},     {3, 1, 67},     // C:  E D C G
        {4, 1.5, 74},  {5.5, 0.5, 71}, {6, 2, 67},                     // G:  D B G
        {8, 1, 72},    {9, 1, 76},     {10, 1.5, 81},  {11.5, 0.5, 79}, // Am: C E A G
        {12, 1, 77},   {13, 1, 76},    {14, 2, 72},                    // F:  F E C
        {16, 1, 74},   {17, 1, 77},    {18, 1, 81},    {19, 1, 77},    // Dm: D F A F
        {20, 1.5, 79}, {21.5, 0.5, 77}, {22, 1, 74},   {23, 1, 71},    // G:  G F D B
    };
    for (const Note& n : melody)
        seq.placeWithEcho(voices::mallet(midiHz(n.midi), seq.seconds(n.beats) + 0.5), n.beat, 0.5, 0.75,
                          0.3, 2);
}

void playLevelLead(Sequencer& seq) {
    const std::vector<Note> melody{
        {0, 0.5, 79},    {0.5, 0.5, 76},  {1, 1, 79},      {2, 1, 84},     {3, 1, 79},       // C
        {4, 0.5, 81},    {4.5, 0.5, 79},  {5, 1, 76},      {6, 1.5, 72},   {7.5, 0.5, 76},   // Am
        {8, 1, 77},      {9, 1, 81},      {10, 1, 84},     {11, 0.5, 81},  {11.5, 0.5, 79},  // F
        {12, 1.5, 79},   {13.5, 0.5, 74}, {14, 1, 71},     {15, 1, 74},                      // G
        {16, 0.5, 76},   {16.5, 0.5, 79}, {17, 1, 84},     {18, 0.5, 83},  {18.5, 0.5, 84},
        {19, 1, 79},                                                                         // C
        {20, 1, 81},     {21, 1, 76},     {22, 0.5, 81},   {22.5, 0.5, 83}, {23, 1, 84},     // Am
        {24, 1, 84},     {25, 1, 81},     {26, 1, 77},     {27, 1, 81},                      // F
        {28, 1, 79},     {29, 0.5, 77},   {29.5, 0.5, 76}, {30, 1, 74},    {31, 0.5, 71},
        {31.5, 0.5, 74},                                                                     // G
    };
    for (const Note& n : melody)
        seq.placeWithEcho(voices::lead(midiHz(n.midi), 0.85 * seq.seconds(n.beats)), n.beat, 0.35, 0.75,
                          0.25, 1);
}

// Eighth-note arpeggio climbing through each bar's chord.
void playArpeggio(Sequencer& seq, const std::vector<Chord>& bars, double gain) {
    constexpr int order[] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const std::vector<int>& t = bars[bar].tones;
        const int tones[] = {t[0], t[1], t[2], t[0] + 12};
        for (int step = 0; step < 8; ++step)
            seq.place(voices::pluck(midiHz(tones[order[step]]), 0.3),
                      static_cast<double>(bar * kBeatsPerBar) + 0.5 * step, gain);
    }
}

}  // namespace

Clip menuLoop() {
    const std::vector<Chord> bars{
        {{60, 64, 67}, 48},  // C
        {{59, 62, 67}, 43},  // G
        {{57, 60, 64}, 45},  // Am
        {{57, 60, 65}, 41},  // F
        {{57, 62, 65}, 50},  // Dm
        {{59, 62, 67}, 43},  // G, leading back to the top
    };
    const int beats = static_cast<int>(bars.size()) * kBeatsPerBar;
    Sequencer seq(90.0, beats);
    Rng rng(9001);
    playPads(seq, bars, 0.35);
    playBass(seq, bars, {{0, 1.8, 0}, {2, 0.9, 7}, {3, 0.8, 12}}, 0.4);
    playMenuMelody(seq);
    playPattern(seq, beats, 0.0, 2.0, 0.3, [] { return voices::kick(0.6); });
    playPattern(seq, beats, 1.0, 2.0, 0.06, [&] { return voices::hat(rng, 0.05); });
    playPattern(seq, beats, 0.5, 1.0, 0.1, [&] { return voices::shaker(rng); });
    return seq.loop();
}

Clip levelLoop() {
    const Chord c{{60, 64, 67}, 36};
    const Chord am{{57, 60, 64}, 33};
    const Chord f{{57, 60, 65}, 41};
    const Chord g{{55, 59, 62}, 43};
    const std::vector<Chord> bars{c, am, f, g, c, am, f, g};
    const int beats = static_cast<int>(bars.size()) * kBeatsPerBar;
    Sequencer seq(120.0, beats);
    Rng rng(9002);
    playPads(seq, bars, 0.16);
    playBass(seq, bars,
             {{0, 0.4, 0}, {0.5, 0.3, 0}, {1, 0.4, 12}, {1.5, 0.3, 0},
              {2, 0.4, 7}, {2.5, 0.3, 0}, {3, 0.4, 12}, {3.5, 0.3, 7}},
             0.4);
    playArpeggio(seq, bars, 0.14);
    playLevelLead(seq);
    playPattern(seq, beats, 0.0, 1.0, 0.55, [] { return voices::kick(1.0); });
    playPattern(seq, beats, 1.0, 2.0, 0.3, [&] { return voices::snare(rng); });
    playPattern(seq, beats, 0.0, 1.0, 0.07, [&] { return voices::hat(rng, 0.025); });
    playPattern(seq, beats, 0.5, 1.0, 0.11, [&] { return voices::hat(rng, 0.045); });
    return seq.loop();
}

}  // namespace synth::music
