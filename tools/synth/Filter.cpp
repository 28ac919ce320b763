/*
 * Computes low, band and high outputs from two stored states; set changes only the coefficients,
 * so a sweep never resets the sound.
 */
#include "Filter.hpp"

#include "Clip.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

Filter::Filter(double cutoffHz, double q) { set(cutoffHz, q); }

void Filter::set(double cutoffHz, double q) {
    // Past about 0.45 of the sample rate the tangent blows up.
    const double fc = std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
    g_ = std::tan(std::numbers::pi * fc / kSampleRate);
    // The floor on q avoids dividing by zero and caps the damping at 20.
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

FilterOut Filter::process(double in) {
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Both states update only after v1 and v2 have used their old values.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, in - k_ * v1 - v2};
}

}  // namespace synth
