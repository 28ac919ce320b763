#pragma once
#include <nlohmann/json_fwd.hpp>

namespace game {

// Registers every game component with the engine, by the name scene files use.
void registerGameComponents();
// The game's flags for the state dump: {"GameIsOver": ..., "GameIsPaused": ...}.
nlohmann::json gameFlags();

} // namespace game
