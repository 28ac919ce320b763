#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>

namespace eng {

struct AudioMixerGroup;

// Plays one clip at a time through the audio device. Its loudness is `volume` times the
// gain of its mixer group, and follows both while it plays. With playOnAwake it starts
// each time it is enabled; disabling or destroying it stops the sound.
class AudioSource : public Component {
public:
    SoundName clip;
    // "MainMixer/soundeffects", or a group of the main mixer alone ("soundeffects");
    // empty plays at `volume` alone.
    std::string outputAudioMixerGroup;
    bool playOnAwake = true;
    bool loop = false;
    float volume = 1.f;

    static void describe(TypeBuilder<AudioSource>& t);

    // Starts the clip from its beginning (again, if it was playing).
    void play();
    void stop();
    bool isPlaying() const;
    // Routes the source to a group (or to none).
    void setOutput(const AudioMixerGroup* group);
    // volume × the group's gain.
    float effectiveGain() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    int voice_ = 0;
    float sentGain_ = 0.f;
    // Mirrors isPlaying() for the state dump; a value read from a file is overwritten.
    bool playing_ = false;
};

} // namespace eng
