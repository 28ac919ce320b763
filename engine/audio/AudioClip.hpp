#pragma once
#include <optional>
#include <string>

namespace eng {

// A sound file known by its resource name. Only the header is read here (the length is
// what the game and the silent device need); a playing device decodes the file itself.
class AudioClip {
public:
    // Reads the header of a WAV file; nothing, with the reason in `error`, for a file that
    // is missing or not a PCM WAV.
    static std::optional<AudioClip> load(const std::string& name, const std::string& path, std::string& error);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // Seconds of sound.
    float duration() const { return duration_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

private:
    std::string name_;
    std::string path_;
    float duration_ = 0.f;
    int sampleRate_ = 0;
    int channels_ = 0;
};

} // namespace eng
