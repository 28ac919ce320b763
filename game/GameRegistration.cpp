#include "game/GameRegistration.hpp"

#include "engine/scene_io/ComponentRegistry.hpp"

namespace game {

void registerGameComponents() {
    [[maybe_unused]] auto& registry = eng::ComponentRegistry::global();
}

} // namespace game
