#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioMixer;

// One group of a mixer: sources routed to it are as loud as its volume times every
// parent's. The volume is a fixed level or an exposed parameter of the mixer.
struct AudioMixerGroup {
    const AudioMixer* mixer = nullptr;
    std::string name;            // "soundeffects"
    std::string path;            // "Master/soundeffects"
    int parent = -1;             // index in the mixer's groups
    std::string volumeParameter; // "" for a fixed volume
    float volume = 0.f;          // the fixed volume in decibels

    // The gain of a source routed here (0 silent, 1 full).
    float gain() const;
    // How a source names this group: "MainMixer/soundeffects".
    std::string reference() const;
};

// A tree of groups with exposed volume parameters in decibels, read from
// assets/mixers/NAME.json:
//   {"parameters": {"music": 0, "soundeffects": 0},
//    "groups": [{"name": "Master"},
//               {"name": "music", "parent": "Master", "volume": "music"},
//               {"name": "soundeffects", "parent": "Master", "volume": "soundeffects"}]}
// A group's "volume" is a parameter name or a fixed number of decibels (default 0). The
// parameters' values live as long as the mixer, across scenes.
class AudioMixer {
public:
    // Decibels to gain: 10^(dB/20), exactly 0 at kSilentDecibels or below.
    static constexpr float kSilentDecibels = -80.f;
    static float decibelsToGain(float decibels);

    // Reads a mixer file; nullptr with every problem in `errors` ("file: json.path: ...").
    static std::unique_ptr<AudioMixer> load(const std::string& name, const std::string& path,
                                            std::vector<std::string>& errors);

    const std::string& name() const { return name_; }
    // Sets an exposed parameter in decibels; false (and nothing changes) for an unknown one.
    bool setFloat(const std::string& parameter, float decibels);
    // Reads an exposed parameter; false for an unknown one.
    bool getFloat(const std::string& parameter, float& decibels) const;
    // The groups whose path contains `subPath`, in file order ("Master" matches all).
    std::vector<AudioMixerGroup*> findMatchingGroups(const std::string& subPath);
    const std::vector<AudioMixerGroup>& groups() const { return groups_; }
    // The group's own gain times its parents'.
    float gain(const AudioMixerGroup& group) const;

private:
    friend class MixerReader;

    std::string name_;
    std::map<std::string, float> parameters_;
    std::vector<AudioMixerGroup> groups_;
};

} // namespace eng
