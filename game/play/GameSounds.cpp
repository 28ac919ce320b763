#include "game/play/GameSounds.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

eng::AudioSource& GameSounds::addEffectSource(eng::GameObject& object, const std::string& clip, float volume) {
    // Set up before attaching, so that it does not start on its own.
    auto source = std::make_unique<eng::AudioSource>();
    source->clip = eng::SoundName{clip};
    source->volume = volume;
    source->playOnAwake = false;
    source->outputAudioMixerGroup = "soundeffects";
    return static_cast<eng::AudioSource&>(object.addComponent(std::move(source)));
}

} // namespace game
