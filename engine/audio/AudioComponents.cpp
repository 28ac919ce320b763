#include "engine/audio/AudioComponents.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/reflect/ComponentRegistry.hpp"

namespace eng {

void registerAudioComponents() {
    // Registering twice would replace type records that live components point at.
    static const bool registered = [] {
        ComponentRegistry::global().add<AudioSource>("AudioSource");
        return true;
    }();
    (void)registered;
}

} // namespace eng
