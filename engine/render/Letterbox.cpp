/*
 * Works out the game's band from the renderer's output size and makes it the viewport. The bars
 * lie outside that viewport, so it is lifted while they are painted and then put back.
 */
#include "engine/render/Letterbox.hpp"

#include <SDL.h>

namespace eng {
namespace {
constexpr int kWide = 16, kHigh = 9;

Letterbox::Area outputOf(SDL_Renderer* renderer) {
    Letterbox::Area out;
    SDL_GetRendererOutputSize(renderer, &out.w, &out.h);
    return out;
}
} // namespace

Letterbox::Area Letterbox::area(int width, int height) {
    if (height <= width) return {0, 0, width, height};
    // A 1080 × 1920 output gives 1080 * 9 / 16 = 607 rows, starting at (1920 - 607) / 2 = 656.
    const int band = width * kHigh / kWide;
    return {0, (height - band) / 2, width, band};
}

Letterbox::Area Letterbox::apply(SDL_Renderer* renderer) {
    const Area output = outputOf(renderer);
    const Area game = area(output.w, output.h);
    const SDL_Rect viewport{game.x, game.y, game.w, game.h};
    SDL_RenderSetViewport(renderer, game == output ? nullptr : &viewport);
    return game;
}

void Letterbox::paintBars(SDL_Renderer* renderer) {
    const Area output = outputOf(renderer);
    const Area game = area(output.w, output.h);
    if (game == output) return;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    // The lower bar takes all that is left, so an odd remainder is covered too: 656 rows above,
    // 657 below.
    const SDL_Rect bars[] = {{0, 0, output.w, game.y}, {0, game.y + game.h, output.w, output.h - game.y - game.h}};
    SDL_RenderFillRects(renderer, bars, 2);
    SDL_RenderSetViewport(renderer, &viewport);
}

} // namespace eng
