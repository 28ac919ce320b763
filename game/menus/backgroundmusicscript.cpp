#include "game/menus/backgroundmusicscript.hpp"

#include "engine/audio/AudioSource.hpp"

namespace game {

void backgroundmusicscript::Start() { m_MyAudioSource = getComponent<eng::AudioSource>(); }

void backgroundmusicscript::startMusic() {
    if (m_MyAudioSource) m_MyAudioSource->play();
}

void backgroundmusicscript::stopMusic() {
    if (m_MyAudioSource) m_MyAudioSource->stop();
}

} // namespace game
