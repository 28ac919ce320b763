// Built with the core floor's include folders only: its own headers are found.
#include "engine/core/Scene.hpp"
