#pragma once
#include "engine/render/TexturePool.hpp"

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace eng {

// Turns pictures for SDL's software renderer, whose own turning of a large sprite costs a
// few milliseconds a frame: the picture is resampled once (bilinear, as SDL's smooth turn)
// into a texture of the upright box around it, which is then copied without resampling.
// Turned pictures are kept for a few frames, so one drawn in several areas of a frame, or
// held still, is turned once.
class SpriteTurner {
public:
    explicit SpriteTurner(SDL_Renderer* renderer);

    struct Turned {
        SDL_Texture* texture = nullptr;
        SDL_FRect place{}; // whole pixels, the texture's own size
    };
    // `texture` (a streaming one, whose pixels can be read) stretched over `place`, mirrored
    // by `flip` and turned clockwise by `degrees` about the centre of `place`, as
    // SDL_RenderCopyExF would draw it; nullopt when its pixels cannot be read.
    std::optional<Turned> turn(SDL_Texture* texture, std::uint64_t serial, const SDL_FRect& place, double degrees,
                               int flip);
    // A new frame is being drawn: turned pictures let go before it are destroyed.
    void nextFrame() { turned_.releaseLetGo(); }

    // The turn itself: `source` (w × h, 32-bit pixels, `opaque` when its top byte means
    // nothing) into `out` (outW × outH, ARGB), whose top-left pixel lies at `origin` in the
    // coordinates of `place`.
    struct Source {
        const std::uint32_t* pixels = nullptr;
        int width = 0, height = 0, pitch = 0; // pitch in pixels
        bool opaque = false;
    };
    static void resample(const Source& source, const SDL_FRect& place, double degrees, int flip, SDL_Point origin,
                         std::uint32_t* out, int outW, int outH, int outPitch);

private:
    SDL_Renderer* renderer_;
    TexturePool turned_;
};

} // namespace eng
