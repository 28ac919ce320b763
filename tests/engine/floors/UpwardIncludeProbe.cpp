// Built with the core floor's include folders only: a header of the renderer, a floor
// above, is not found.
#include "engine/render/Camera.hpp"
