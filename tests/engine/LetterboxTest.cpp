// A portrait window shows the game in a landscape band with black bars above and below.
#include "engine/render/Letterbox.hpp"
#include "engine/render/SoftwareTarget.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

using eng::Letterbox;

// Of these outputs the ones taller than wide get bars, while the square one is filled. The band
// keeps the full width and takes 9/16 of it as height, cut to whole pixels: 720 gives 405, and
// (1280 - 405) / 2 = 437.5 gives the offset 437.
TEST(Letterbox, APortraitOutputShowsTheGameInASixteenByNineBandAcrossItsMiddle) {
    struct Case {
        int width, height;
        Letterbox::Area game;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},  {1024, 768, {0, 0, 1024, 768}},    {2400, 1080, {0, 0, 2400, 1080}},
        {720, 720, {0, 0, 720, 720}},    {720, 1280, {0, 437, 720, 405}},  {1080, 2400, {0, 896, 1080, 607}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Letterbox::area(c.width, c.height), c.game) << c.width << "x" << c.height;
}

TEST(Letterbox, DrawingLandsInTheBandAndTheBarsAreBlack) {
    eng::SoftwareTarget target(720, 1280);
    SDL_Renderer* renderer = target.renderer();
    const Letterbox::Area game = Letterbox::apply(renderer);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    EXPECT_EQ(viewport.y, game.y);
    EXPECT_EQ(viewport.h, game.h);

    SDL_SetRenderDrawColor(renderer, 200, 40, 40, 255);
    // SDL clears the whole target whatever the viewport is, so the bars are red too at this point
    // and the black found below must come from paintBars.
    SDL_RenderClear(renderer);
    Letterbox::paintBars(renderer);
    // Pixels counted from the bottom-left: the band is rows 438 to 842.
    EXPECT_EQ(target.pixel(10, 1270), eng::Color::rgb255(0, 0, 0)) << "top bar";
    EXPECT_EQ(target.pixel(10, 10), eng::Color::rgb255(0, 0, 0)) << "bottom bar";
    EXPECT_EQ(target.pixel(360, 640), eng::Color::rgb255(200, 40, 40)) << "the game";
    // paintBars has to leave the viewport on the band, or later drawing would land elsewhere.
    SDL_RenderGetViewport(renderer, &viewport);
    EXPECT_EQ(viewport.y, game.y) << "drawing goes on in the band";
}
