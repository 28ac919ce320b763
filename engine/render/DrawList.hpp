#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {

// One drawing call with everything it needs settled: the picture (told apart by its serial),
// where it goes, its tint, how it mixes with what lies below and the clip it is drawn in. In
// SDL's pixels of the game's screen (top-left origin, y down).
struct DrawCommand {
    enum class Kind : std::uint8_t { Clear, Copy, Fill, Geometry };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    std::uint64_t picture = 0; // the texture's serial: a texture made anew is another picture
    std::optional<SDL_Rect> source;
    SDL_FRect place{};
    double degrees = 0.0; // SDL's turn, clockwise
    int flip = SDL_FLIP_NONE;
    SDL_Color colour{255, 255, 255, 255}; // the tint, or the colour filled
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::optional<SDL_Rect> clip;
    SDL_Rect bounds{}; // every pixel it may touch (set by DrawList::add)

    bool operator==(const DrawCommand& other) const;
};

// The drawing calls of one frame, kept so that the next frame can find where it differs
// and redraw only there.
class DrawList {
public:
    // The most areas a frame's changes are gathered into: more and the rotated sprites
    // among them would be turned once for each.
    static constexpr std::size_t kMostAreas = 6;
    // A frame that changes more than this share of the screen is drawn whole.
    static constexpr double kWholeShare = 0.6;

    // Keeps a call for a screen of `screenW` × `screenH` pixels, working out what it may touch.
    void add(DrawCommand command, int screenW, int screenH);
    void clear() { commands_.clear(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }

    // The areas where this frame's pixels may differ from those `before` drew: empty when
    // the frames are alike, nullopt when so much changed that the whole screen is redrawn.
    std::optional<std::vector<SDL_Rect>> changedSince(const DrawList& before, int screenW, int screenH) const;

private:
    std::vector<DrawCommand> commands_;
};

} // namespace eng
