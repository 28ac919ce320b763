#include "Rng.hpp"

namespace synth {

// xorshift never leaves zero, so a zero seed is nudged off it.
Rng::Rng(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}

double Rng::unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 4294967296.0;
}

double Rng::noise() { return unit() * 2.0 - 1.0; }

}  // namespace synth
