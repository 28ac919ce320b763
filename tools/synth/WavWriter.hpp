#pragma once
#include "Clip.hpp"

#include <filesystem>

namespace synth {

// Writes clips as 16-bit PCM mono WAV files, the format the game's mixer loads directly.
class WavWriter {
public:
    // Throws std::runtime_error when the file cannot be written.
    static void write(const Clip& clip, const std::filesystem::path& path);
};

}  // namespace synth
