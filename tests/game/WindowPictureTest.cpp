// A window keeps pictures from frame to frame (art rasterised at the size it is held at,
// turned sprites turned once, the screen's shade, and in software the pixels of the frame
// before, redrawn only where they changed): what it shows after many frames must be the
// frame a fresh drawing makes of the same moment, to the eye.
#include "engine/render/RenderContext.hpp"
#include "engine/render/SoftwareTarget.hpp"
#include "engine/render/WorldRenderer.hpp"
#include "support/Harness.hpp"
#include "support/PictureDifference.hpp"

#include <gtest/gtest.h>

namespace {

struct Moment {
    const char* scene;
    float seconds; // played untouched before the picture
    const char* what;
};

// The pixels must look as those of a fresh frame of the same moment.
void expectAlike(const std::vector<eng::Color>& shown, const std::vector<eng::Color>& drawn, int w, int rows) {
    const PictureDifference difference = PictureDifference::between(shown, drawn, w, rows);
    EXPECT_LT(difference.meanLevels, 1.0) << "mean difference in colour levels";
    EXPECT_LT(difference.farOff, shown.size() / 400) << "pixels far off (a sprite of 50 by 50 is 2,500)";
}

// What a fresh drawing of the scene as it stands makes, on the same target.
std::vector<eng::Color> freshFrame(Harness& h, eng::SoftwareTarget& target) {
    eng::RenderContext fresh(target.renderer(), h.engine().assets());
    eng::WorldRenderer().render(h.scene(), fresh);
    return PictureDifference::pixelsOf(target);
}

} // namespace

TEST(WindowPicture, ManyFramesOfOneMomentShowWhatOneFreshFrameShows) {
    const Moment moments[] = {
        {"Level30", 4.f, "the ogre leaning on the move, the cannon aimed"},
        {"Level30", 14.f, "the lost panel over a shaded boss level"},
        {"Level47", 2.f, "a field of goo"},
        {"MainMenu", 2.f, "the menu"},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(std::string(m.scene) + ": " + m.what);
        Harness h;
        h.load(m.scene);
        h.runSeconds(m.seconds);
        eng::SoftwareTarget target(1280, 720);
        eng::WorldRenderer world;
        eng::RenderContext kept(target.renderer(), h.engine().assets());
        for (int frame = 0; frame < 40; ++frame) {
            kept.beginFrame();
            world.render(h.scene(), kept);
        }
        const std::vector<eng::Color> shown = PictureDifference::pixelsOf(target);
        expectAlike(shown, freshFrame(h, target), target.width(), target.height());
    }
}

// A window that keeps its pixels redraws only where each frame differs from the one before;
// after a run of such frames it must show what a whole fresh frame shows.
TEST(WindowPicture, RedrawingOnlyWhatChangedShowsWhatAFreshFrameShows) {
    struct Run {
        Moment from;
        int frames;
    };
    const Run runs[] = {
        {{"Level30", 2.f, "the ogre on the move"}, 120},
        {{"Level30", 11.f, "the lost panel coming up over the shaded level"}, 240},
        {{"Level47", 0.5f, "a field of goo"}, 120},
        {{"MainMenu", 0.5f, "the menu"}, 120},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(std::string(run.from.scene) + ": " + run.from.what);
        Harness h;
        h.load(run.from.scene);
        h.runSeconds(run.from.seconds);
        eng::SoftwareTarget target(1280, 720);
        eng::WorldRenderer world;
        eng::RenderContext kept(target.renderer(), h.engine().assets());
        kept.redrawChangesOnly(true);
        int inPart = 0;
        for (int frame = 0; frame < run.frames; ++frame) {
            h.step();
            kept.beginFrame();
            world.render(h.scene(), kept);
            const eng::FrameChanges changes = kept.finishFrame();
            if (!changes.whole) ++inPart;
        }
        const std::vector<eng::Color> shown = PictureDifference::pixelsOf(target);
        expectAlike(shown, freshFrame(h, target), target.width(), target.height());
        // Each of these scenes moves in places only: most frames redraw a part of the screen.
        EXPECT_GT(inPart, run.frames / 2) << "frames redrawn in part";
    }
}
