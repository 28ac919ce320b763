#pragma once
#include <string>

namespace eng {
class AudioSource;
class GameObject;
} // namespace eng

namespace game {

// Sound effects made by code play through the "soundeffects" group of the main mixer.
class GameSounds {
public:
    // Adds a source for `clip` that waits to be played.
    static eng::AudioSource& addEffectSource(eng::GameObject& object, const std::string& clip, float volume = 1.f);
};

} // namespace game
