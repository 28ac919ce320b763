#pragma once
#include <iosfwd>
#include <optional>
#include <string>

namespace eng {

// A sound file, WAV or Ogg Vorbis, known by its resource name. Only the headers are read
// here (the length is what the game and the silent device need); a playing device decodes
// the file itself.
class AudioClip {
public:
    // Reads the header of a WAV or Ogg Vorbis file; nothing, with the reason in `error`, for
    // a file that is missing or neither a PCM WAV nor an Ogg Vorbis stream.
    static std::optional<AudioClip> load(const std::string& name, const std::string& path, std::string& error);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // Seconds of sound.
    float duration() const { return duration_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

private:
    // Each reads its kind of header into the clip; nullptr, else what is wrong with the file.
    const char* readWav(std::istream& in);
    const char* readOgg(std::istream& in);

    std::string name_;
    std::string path_;
    float duration_ = 0.f;
    int sampleRate_ = 0;
    int channels_ = 0;
};

} // namespace eng
