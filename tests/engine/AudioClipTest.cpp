// Sound headers: the length, rate and channels of WAV and Ogg Vorbis files, which the silent
// device times its voices by, and a clear reason for a file that is neither.
#include "engine/audio/AudioClip.hpp"

#include "support/GameProgram.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

void put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// One Ogg page holding one packet, its granule position given.
std::string oggPage(std::uint64_t granule, const std::string& packet) {
    std::string page = "OggS";
    page += '\0';          // version
    page += '\2';          // flags
    put(page, granule, 8); // sample frames decoded by the end of the page
    put(page, 7, 4);       // serial
    put(page, 0, 4);       // page number
    put(page, 0, 4);       // checksum
    page += '\1';          // one segment
    page += static_cast<char>(packet.size());
    return page + packet;
}

std::string vorbisIdentification(int channels, std::uint32_t rate) {
    std::string packet = "\1vorbis";
    put(packet, 0, 4);
    packet += static_cast<char>(channels);
    put(packet, rate, 4);
    packet.append(12, '\0'); // bit rates
    packet += '\xb8';   // block sizes
    packet += '\1';     // framing
    return packet;
}

std::string wav(int channels, std::uint32_t rate, std::uint32_t frames) {
    std::string body = "WAVEfmt ";
    put(body, 16, 4);
    put(body, 1, 2); // PCM
    put(body, static_cast<std::uint64_t>(channels), 2);
    put(body, rate, 4);
    put(body, rate * 2u * static_cast<std::uint32_t>(channels), 4);
    put(body, 2u * static_cast<std::uint32_t>(channels), 2);
    put(body, 16, 2);
    body += "data";
    put(body, frames * 2u * static_cast<std::uint32_t>(channels), 4);
    body += std::string(frames * 2u * static_cast<std::uint32_t>(channels), '\0');
    std::string file = "RIFF";
    put(file, body.size(), 4);
    return file + body;
}

struct ClipCase {
    const char* name;
    std::string bytes;
    bool readable;
    float seconds;
    int rate;
    int channels;
};

class AudioClipFiles : public ::testing::Test {
protected:
    void SetUp() override { dir_ = game_program::scratchFolder("plinkora-clips-"); }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(AudioClipFiles, LengthRateAndChannelsComeFromEitherKindOfHeader) {
    const ClipCase cases[] = {
        {"pcm wav", wav(1, 22050, 11025), true, 0.5f, 22050, 1},
        {"ogg vorbis", oggPage(0, vorbisIdentification(2, 44100)) + oggPage(0, "\3vorbis") +
                           oggPage(66150, std::string(40, 'x')), true, 1.5f, 44100, 2},
        {"ogg of another codec", oggPage(0, "OpusHead") + oggPage(48000, "x"), false, 0.f, 0, 0},
        {"cut-off ogg", std::string("OggS\0\2", 6), false, 0.f, 0, 0},
        {"neither", "plain text, not a sound", false, 0.f, 0, 0},
        {"tiny", "RI", false, 0.f, 0, 0},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir_ / "clip";
        std::ofstream(file, std::ios::binary) << c.bytes;
        std::string error;
        auto clip = eng::AudioClip::load("clip", file.string(), error);
        ASSERT_EQ(clip.has_value(), c.readable) << error;
        if (!c.readable) {
            EXPECT_NE(error.find(file.string()), std::string::npos) << "the message names the file: " << error;
            continue;
        }
        EXPECT_FLOAT_EQ(clip->duration(), c.seconds);
        EXPECT_EQ(clip->sampleRate(), c.rate);
        EXPECT_EQ(clip->channels(), c.channels);
    }
}

} // namespace
