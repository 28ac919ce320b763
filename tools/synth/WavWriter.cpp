/*
 * Builds the whole WAV file in memory and then writes it in one go. write() lays down a 44-byte
 * header whose sizes come from the clip's sample count, then appends the samples as toPcm()
 * converts them. The header fields must keep their order and widths.
 */
#include "WavWriter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

namespace {

constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint16_t kBlockAlign = kChannels * kBitsPerSample / 8;

// WAV is little-endian whatever the machine is.
void putLe(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void putTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::int16_t toPcm(float sample) {
    // Without the clamp, a sample beyond full scale would not fit 16 bits. 1.5 becomes 32767 and
    // -1.0 becomes -32767, so -32768 never occurs.
    const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}

}  // namespace

void WavWriter::write(const Clip& clip, const std::filesystem::path& path) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.size() * kBlockAlign);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    putTag(bytes, "RIFF");
    // Counts everything after this field: the 44 header bytes less the first 8, plus the samples.
    putLe(bytes, 36 + dataBytes, 4);
    putTag(bytes, "WAVE");
    putTag(bytes, "fmt ");
    putLe(bytes, 16, 4);
    putLe(bytes, 1, 2);  // integer PCM
    putLe(bytes, kChannels, 2);
    putLe(bytes, kSampleRate, 4);
    putLe(bytes, kSampleRate * kBlockAlign, 4);
    putLe(bytes, kBlockAlign, 2);
    putLe(bytes, kBitsPerSample, 2);
    putTag(bytes, "data");
    putLe(bytes, dataBytes, 4);
    // Going through uint16_t keeps the two's complement bits, so -2 is stored as FE FF.
    for (std::size_t i = 0; i < clip.size(); ++i)
        putLe(bytes, static_cast<std::uint16_t>(toPcm(clip[i])), 2);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
