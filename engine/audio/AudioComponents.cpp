/*
 * Enters the audio component type in the global registry under its text name.
 */
#include "engine/audio/AudioComponents.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/reflect/ComponentRegistry.hpp"

namespace eng {

void registerAudioComponents() {
    ComponentRegistry::global().add<AudioSource>("AudioSource");
}

} // namespace eng
