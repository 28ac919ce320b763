#pragma once

struct SDL_Renderer;

namespace eng {

// A window taller than it is wide shows the game in a 16:9 landscape band across its
// middle, with black bars above and below, instead of squeezing landscape layouts into a
// portrait shape. Any landscape window is the game's screen whole.
class Letterbox {
public:
    // A part of the output, in SDL's pixels from the top-left corner.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Area&) const = default;
    };

    // The game's part of a `width` × `height` output.
    static Area area(int width, int height);
    // Points the renderer's drawing at the game's part of its output; that part.
    static Area apply(SDL_Renderer* renderer);
    // Paints the bars black, after the frame is drawn.
    static void paintBars(SDL_Renderer* renderer);
};

} // namespace eng
