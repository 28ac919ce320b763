#pragma once
#include <string>

struct SDL_Renderer;

namespace eng {

// Saving what a renderer (window or software target) shows.
class Screenshot {
public:
    // Writes the renderer's current picture as a PNG file; false, with a log line, on failure.
    static bool save(SDL_Renderer* renderer, const std::string& path);
};

} // namespace eng
