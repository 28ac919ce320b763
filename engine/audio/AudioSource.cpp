/*
 * Plays a clip by name through the current audio device and keeps its loudness in step with the
 * source's settings. play() stores the voice number and the gain it sent; Update() then polls the
 * voice and sends a gain again only when the computed one differs. Voice 0 means that no voice is
 * held.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace eng {

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("isPlaying", &AudioSource::playing_)
        .operation("Play", &AudioSource::play)
        .operation("Stop", &AudioSource::stop);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::write("audio source on " + gameObject().path() + " is disabled and cannot play");
        return;
    }
    // Comes before the clip is checked, so playing with no clip or an unknown one still ends the
    // earlier sound.
    stop();
    if (clip.empty()) return;
    const AudioClip* sound = Audio::clip(clip.name);
    if (!sound) return;
    sentGain_ = effectiveGain();
    voice_ = Audio::device().play(*sound, loop, sentGain_);
    playing_ = voice_ != 0;
}

// The voice is cleared here, so a destroy that follows a disable does not reach the device a
// second time.
void AudioSource::stop() {
    if (voice_) Audio::device().stop(voice_);
    voice_ = 0;
    playing_ = false;
}

bool AudioSource::isPlaying() const { return voice_ != 0 && Audio::device().isPlaying(voice_); }

void AudioSource::setOutput(const AudioMixerGroup* group) {
    outputAudioMixerGroup = group ? group->reference() : std::string();
}

// A group that cannot be found leaves `volume` alone in effect. A volume of 0.5 in a group of gain
// 0.1 gives 0.05.
float AudioSource::effectiveGain() const {
    if (outputAudioMixerGroup.empty()) return volume;
    const AudioMixerGroup* group = Audio::group(outputAudioMixerGroup);
    return group ? volume * group->gain() : volume;
}

void AudioSource::OnEnable() {
    playing_ = false;
    if (playOnAwake) play();
}

void AudioSource::OnDisable() { stop(); }

void AudioSource::OnDestroy() { stop(); }

void AudioSource::Update() {
    playing_ = isPlaying();
    if (!playing_) return;
    // The volume or the mixer may have changed since the sound started.
    float gain = effectiveGain();
    if (gain != sentGain_) {
        Audio::device().setGain(voice_, gain);
        sentGain_ = gain;
    }
}

} // namespace eng
