#include "engine/audio/AudioClip.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <istream>

namespace eng {
namespace {

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint64_t le64(const unsigned char* p) { return le32(p) | (static_cast<std::uint64_t>(le32(p + 4)) << 32); }

// An Ogg page starts with "OggS", a version, flags, the granule position (for Vorbis, the
// sample frames decoded by the end of the page), the stream's serial, page number and checksum,
// then the count of segments and their lengths.
constexpr size_t kPageHeader = 27;
constexpr size_t kGranuleAt = 6;
// The longest page there can be: its header, 255 segment lengths and 255 full segments.
constexpr size_t kLongestPage = kPageHeader + 255 + 255 * 255;
} // namespace

std::optional<AudioClip> AudioClip::load(const std::string& name, const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    char magic[4];
    const bool ogg = in.read(magic, sizeof magic) && std::memcmp(magic, "OggS", 4) == 0;
    in.clear();
    in.seekg(0);
    AudioClip clip;
    clip.name_ = name;
    clip.path_ = path;
    if (const char* why = ogg ? clip.readOgg(in) : clip.readWav(in)) {
        error = path + ": " + why;
        return std::nullopt;
    }
    return clip;
}

// The first packet names the layout: type 1, "vorbis", the version, channels, sample rate.
// The last page's granule position is the stream's length in sample frames.
const char* AudioClip::readOgg(std::istream& in) {
    constexpr const char* kNotVorbis = "an Ogg file without a readable Vorbis stream";
    unsigned char head[kPageHeader + 255 + 16];
    if (!in.read(reinterpret_cast<char*>(head), kPageHeader)) return kNotVorbis;
    const size_t segments = head[kPageHeader - 1];
    if (!in.read(reinterpret_cast<char*>(head + kPageHeader), static_cast<std::streamsize>(segments + 16)))
        return kNotVorbis;
    const unsigned char* id = head + kPageHeader + segments;
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return kNotVorbis;
    channels_ = id[11];
    sampleRate_ = static_cast<int>(le32(id + 12));
    if (channels_ <= 0 || sampleRate_ <= 0) return kNotVorbis;

    in.seekg(0, std::ios::end);
    const auto size = static_cast<size_t>(in.tellg());
    const size_t from = size > kLongestPage ? size - kLongestPage : 0;
    std::string tail(size - from, '\0');
    in.seekg(static_cast<std::streamoff>(from));
    if (!in.read(tail.data(), static_cast<std::streamsize>(tail.size()))) return kNotVorbis;
    const size_t last = tail.rfind("OggS");
    if (last == std::string::npos || last + kPageHeader > tail.size()) return kNotVorbis;
    const std::uint64_t frames = le64(reinterpret_cast<const unsigned char*>(tail.data() + last + kGranuleAt));
    duration_ = static_cast<float>(frames) / static_cast<float>(sampleRate_);
    return nullptr;
}

const char* AudioClip::readWav(std::istream& in) {
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return "neither a WAV nor an Ogg Vorbis file";
    int blockAlign = 0;
    // Walk the chunks: "fmt " gives the layout, "data" the length; others are skipped.
    unsigned char head[8];
    while (in.read(reinterpret_cast<char*>(head), sizeof head)) {
        std::uint32_t size = le32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            in.read(reinterpret_cast<char*>(fmt), sizeof fmt);
            channels_ = le16(fmt + 2);
            sampleRate_ = static_cast<int>(le32(fmt + 4));
            blockAlign = le16(fmt + 12);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (blockAlign <= 0 || sampleRate_ <= 0) break;
            duration_ = static_cast<float>(size / blockAlign) / static_cast<float>(sampleRate_);
            return nullptr;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return "a WAV file without a readable format and data";
}

} // namespace eng
