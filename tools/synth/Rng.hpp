#pragma once
#include <cstdint>

namespace synth {

// A tiny xorshift generator. Every noisy sound owns one with a fixed seed, so a rebuild
// writes byte-identical files.
class Rng {
public:
    explicit Rng(std::uint32_t seed);
    // Uniform in [-1, 1).
    double noise();
    // Uniform in [0, 1).
    double unit();

private:
    std::uint32_t state_;
};

}  // namespace synth
