/*
 * Reads just enough of a WAV file to know its channels, sample rate and length. The sample data
 * itself is not read; the clip keeps the path. On failure the caller gets nullopt and one line of
 * error text.
 */
#include "engine/audio/AudioClip.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace eng {
namespace {

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened first, since shifting it as an int could run into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

} // namespace

std::optional<AudioClip> AudioClip::load(const std::string& name, const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0) {
        error = path + ": not a WAV file";
        return std::nullopt;
    }
    AudioClip clip;
    clip.name_ = name;
    clip.path_ = path;
    int blockAlign = 0;
    // Walk the chunks: "fmt " gives the layout, "data" the length; others are skipped.
    unsigned char head[8];
    while (in.read(reinterpret_cast<char*>(head), sizeof head)) {
        std::uint32_t size = le32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            in.read(reinterpret_cast<char*>(fmt), sizeof fmt);
            clip.channels_ = le16(fmt + 2);
            clip.sampleRate_ = static_cast<int>(le32(fmt + 4));
            blockAlign = le16(fmt + 12);
            // Chunks are padded to an even length: size 18 skips 2 more bytes, size 17 skips 1
            // plus 1 of padding.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            // The length needs the format, so a data chunk that comes first ends in the error
            // below.
            if (blockAlign <= 0 || clip.sampleRate_ <= 0) break;
            // blockAlign is the bytes of one sample across all channels: 176400 bytes / 4 = 44100,
            // at 44100 Hz one second.
            clip.duration_ = static_cast<float>(size / blockAlign) / static_cast<float>(clip.sampleRate_);
            return clip;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    error = path + ": a WAV file without a readable format and data";
    return std::nullopt;
}

} // namespace eng
