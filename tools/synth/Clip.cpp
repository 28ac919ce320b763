/*
 * Fills, layers, scales and fades a mono buffer whose length is set at construction. The mixes add
 * without limiting, so a sum may pass 1 until normalise rescales it.
 */
#include "Clip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

// Negative times count as zero, since casting a negative value to an unsigned type would give a
// huge index; 0.09 s becomes 3969 samples.
std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

// Rises from 0 to 1 as x goes from 0 to 1.
double raisedCosine(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * x); }

}  // namespace

Clip::Clip(double seconds) : samples_(toSamples(seconds), 0.0f) {}

void Clip::mix(const Clip& other, double atSeconds, double gain) {
    const std::size_t start = toSamples(atSeconds);
    for (std::size_t i = 0; i < other.size() && start + i < size(); ++i)
        samples_[start + i] += static_cast<float>(gain * other[i]);
}

void Clip::mixLooped(const Clip& other, double atSeconds, double gain) {
    // Wrapping needs a nonzero size, because % 0 is undefined.
    if (samples_.empty()) return;
    const std::size_t start = toSamples(atSeconds) % size();
    for (std::size_t i = 0; i < other.size(); ++i)
        samples_[(start + i) % size()] += static_cast<float>(gain * other[i]);
}

void Clip::normalise(double peakDb) {
    const double loudest = peak();
    // A silent or empty clip has no peak to divide by, so it stays as it is.
    if (loudest <= 0.0) return;
    // With a peak of 2.0 and a target of -6 dB the scale is 0.501 / 2, about 0.25.
    const float scale = static_cast<float>(std::pow(10.0, peakDb / 20.0) / loudest);
    for (float& s : samples_) s *= scale;
}

void Clip::fadeEdges(double inSeconds, double outSeconds) {
    const std::size_t in = std::min(toSamples(inSeconds), size());
    const std::size_t out = std::min(toSamples(outSeconds), size());
    for (std::size_t i = 0; i < in; ++i)
        samples_[i] *= static_cast<float>(raisedCosine(static_cast<double>(i) / in));
    // Counts back from the end, so i = 0 mutes the very last sample.
    for (std::size_t i = 0; i < out; ++i)
        samples_[size() - 1 - i] *= static_cast<float>(raisedCosine(static_cast<double>(i) / out));
}

double Clip::peak() const {
    double loudest = 0.0;
    for (float s : samples_) loudest = std::max(loudest, static_cast<double>(std::abs(s)));
    return loudest;
}

double Clip::rms() const {
    if (samples_.empty()) return 0.0;
    double sum = 0.0;
    for (float s : samples_) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(size()));
}

}  // namespace synth
