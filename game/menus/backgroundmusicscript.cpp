#include "game/menus/backgroundmusicscript.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void backgroundmusicscript::describe(eng::TypeBuilder<backgroundmusicscript>& t) {
    t.operation("startMusic", &backgroundmusicscript::startMusic)
        .operation("stopMusic", &backgroundmusicscript::stopMusic);
}

void backgroundmusicscript::Start() { m_MyAudioSource = getComponent<eng::AudioSource>(); }

void backgroundmusicscript::startMusic() {
    if (m_MyAudioSource) m_MyAudioSource->play();
}

void backgroundmusicscript::stopMusic() {
    if (m_MyAudioSource) m_MyAudioSource->stop();
}

} // namespace game
