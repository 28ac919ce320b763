#pragma once
#include <nlohmann/json_fwd.hpp>

namespace game {

// Registers every game component with the engine, by the name scene files use.
void registerGameComponents();
// The game's flags for the state dump: {"GameIsOver": ..., "GameIsPaused": ...}.
nlohmann::json gameFlags();
// The game's own entries of the state dump: {"replay": {...}}.
nlohmann::json gameDumpEntries();
// Clears the flags that outlive scenes, as at program start (each test's fresh game), and
// leaves any replay.
void resetGameFlags();

} // namespace game
