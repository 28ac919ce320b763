#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class AudioSource;
}

namespace game {

// A music switch for the audio source on its own object.
class backgroundmusicscript : public eng::Component {
public:
    eng::Handle<eng::AudioSource> m_MyAudioSource;

    static void describe(eng::TypeBuilder<backgroundmusicscript>& t);

    void Start() override;
    void startMusic();
    void stopMusic();
};

} // namespace game
