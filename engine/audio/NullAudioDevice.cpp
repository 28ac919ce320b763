#include "engine/audio/NullAudioDevice.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Time.hpp"

namespace eng {

// A 2 second clip started at 10 has ended from 12 on.
bool NullAudioDevice::ended(const Voice& v) const {
    return !v.loop && Time::unscaledTime() - v.startedAt >= v.duration;
}

int NullAudioDevice::play(const AudioClip& clip, bool loop, float gain) {
    // Voices end only as time passes: one sweep an instant is enough, however many start.
    if (sweptAt_ != Time::unscaledTime()) {
        std::erase_if(voices_, [this](const auto& entry) { return ended(entry.second); });
        sweptAt_ = Time::unscaledTime();
    }
    int id = ++next_;
    const Voice& voice = voices_[id] = {id, clip.name(), clip.duration(), loop, gain, Time::unscaledTime()};
    if (ended(voice)) sweptAt_.reset(); // an empty clip goes at the next start, as any ended voice
    return id;
}

void NullAudioDevice::stop(int voice) { voices_.erase(voice); }

void NullAudioDevice::setGain(int voice, float gain) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

bool NullAudioDevice::isPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && !ended(it->second);
}

std::vector<NullAudioDevice::Voice> NullAudioDevice::playing() const {
    std::vector<Voice> out;
    for (const auto& [id, v] : voices_)
        if (!ended(v)) out.push_back(v);
    return out;
}

float NullAudioDevice::gain(int voice) const { return isPlaying(voice) ? voices_.at(voice).gain : 0.f; }

float NullAudioDevice::secondsPlayed(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.f : static_cast<float>(Time::unscaledTime() - it->second.startedAt);
}

} // namespace eng
