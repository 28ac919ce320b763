// Sprites turned by the game in software must look as SDL's own turning draws them: same
// place, same way round, same mirroring, to the eye.
#include "engine/render/SpriteTurner.hpp"
#include "engine/render/SoftwareTarget.hpp"
#include "support/PictureDifference.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kSide = 320;

// A picture with an unmistakable way up and way round: a soft-edged disc, a bar along its
// top, a block at its right and stripes across it.
SDL_Texture* testPicture(SDL_Renderer* renderer, int w, int h) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            const float edge = std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * 40.f, 0.f, 1.f);
            std::uint32_t r = 40 + 200 * x / w, g = (y / 8) % 2 ? 200 : 60, b = 120;
            if (y < h / 6) r = 250, g = 250, b = 30;                 // the bar along the top
            if (x > w * 3 / 4 && y > h / 3 && y < h * 2 / 3) b = 255; // the block at the right
            const auto a = static_cast<std::uint32_t>(edge * 255.f);
            pixels[static_cast<std::size_t>(y) * w + x] = a << 24 | r << 16 | g << 8 | b;
        }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

struct TurnCase {
    double degrees;
    int flip;
    SDL_FRect place;
    int textureW, textureH;
};

} // namespace

TEST(SpriteTurner, ATurnedPictureLooksAsSdlTurnsIt) {
    const TurnCase cases[] = {
        {30.0, SDL_FLIP_NONE, {60.f, 70.f, 200.f, 160.f}, 200, 160},
        {-75.5, SDL_FLIP_NONE, {50.3f, 80.7f, 180.f, 150.f}, 184, 148}, // a little stretched, off the pixel grid
        {90.0, SDL_FLIP_NONE, {80.f, 60.f, 160.f, 200.f}, 160, 200},
        {200.0, SDL_FLIP_HORIZONTAL, {60.f, 60.f, 200.f, 180.f}, 200, 180},
        {0.0, SDL_FLIP_VERTICAL, {40.f, 50.f, 220.f, 200.f}, 220, 200},
        {12.0, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, {70.f, 40.f, 150.f, 230.f}, 150, 230},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE("turned " + std::to_string(c.degrees) + ", mirrored " + std::to_string(c.flip));
        eng::SoftwareTarget sdl(kSide, kSide), ours(kSide, kSide);
        for (eng::SoftwareTarget* target : {&sdl, &ours}) {
            SDL_SetRenderDrawColor(target->renderer(), 30, 40, 50, 255);
            SDL_RenderClear(target->renderer());
        }
        SDL_Texture* sdlPicture = testPicture(sdl.renderer(), c.textureW, c.textureH);
        SDL_RenderCopyExF(sdl.renderer(), sdlPicture, nullptr, &c.place, c.degrees, nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
        SDL_Texture* ourPicture = testPicture(ours.renderer(), c.textureW, c.textureH);
        eng::SpriteTurner turner(ours.renderer());
        const auto turned = turner.turn(ourPicture, 1, c.place, c.degrees, c.flip);
        ASSERT_TRUE(turned);
        SDL_RenderCopyF(ours.renderer(), turned->texture, nullptr, &turned->place);

        // SDL cuts the place to whole pixels before turning, and the two resample a little
        // differently, so a stripe's edge may lie a pixel apart.
        const PictureDifference difference = PictureDifference::between(
            PictureDifference::pixelsOf(ours), PictureDifference::pixelsOf(sdl), kSide, kSide);
        EXPECT_LT(difference.meanLevels, 8.0) << "mean difference in colour levels";
        EXPECT_LT(difference.farOff, static_cast<std::size_t>(kSide * kSide / 200)) << "pixels far off";
        SDL_DestroyTexture(sdlPicture);
        SDL_DestroyTexture(ourPicture);
    }
}

TEST(SpriteTurner, APictureWhosePixelsCannotBeReadIsLeftToSdl) {
    eng::SoftwareTarget target(64, 64);
    SDL_Texture* fixed = SDL_CreateTexture(target.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
    eng::SpriteTurner turner(target.renderer());
    EXPECT_FALSE(turner.turn(fixed, 1, {10.f, 10.f, 16.f, 16.f}, 45.0, SDL_FLIP_NONE));
    SDL_DestroyTexture(fixed);
}
