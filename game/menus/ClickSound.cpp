#include "game/menus/ClickSound.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/play/GameSounds.hpp"

namespace game {

void ClickSound::Start() {
    eng::Handle<eng::AudioSource> source = &GameSounds::addEffectSource(gameObject(), clipName());
    if (auto* button = getComponent<eng::Button>())
        button->onClick.addListener([source] {
            if (source) source->play();
        });
}

} // namespace game
