#pragma once
#include "engine/audio/AudioDevice.hpp"

#include <memory>
#include <string>

namespace eng {

class AssetLocator;
class AudioClip;
class AudioMixer;
struct AudioMixerGroup;

// The sound side of the running game: the device that plays, and the clips and mixers
// loaded by resource name (kept for the whole run; a mixer's parameter values with it).
class Audio {
public:
    // The mixer a source's output names when it names only a group.
    static constexpr const char* kMainMixer = "MainMixer";

    // The playing device; a silent NullAudioDevice until the app installs another.
    static AudioDevice& device();
    // Installs a device; nullptr goes back to a fresh silent one. Call it with nullptr
    // before SDL shuts down.
    static void setDevice(std::unique_ptr<AudioDevice> device);
    // Where clips and mixers are found; set by whoever starts the game.
    static void setAssets(const AssetLocator* assets);

    // The clip or mixer of that name, loaded once; nullptr (and a log line, once) when
    // it is missing or broken.
    static const AudioClip* clip(const std::string& name);
    static AudioMixer* mixer(const std::string& name);
    // A group by reference: "MainMixer/soundeffects", or a group path alone
    // ("soundeffects") in the main mixer; the first match; nullptr when there is none.
    static AudioMixerGroup* group(const std::string& reference);

    // Forgets loaded clips and mixers and goes back to a silent device (a new run or test).
    static void reset();

private:
    static AudioMixerGroup* findGroup(const std::string& reference);
};

} // namespace eng
