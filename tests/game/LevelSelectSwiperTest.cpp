// The map's page strip: swipes that turn pages or spring back, the page the map opens on,
// the page indicators and backgrounds, the star-gated pages and the page width.
#include "LevelSelectFixture.hpp"

#include "engine/audio/AudioSource.hpp"
#include "game/level/Data.hpp"
#include "game/menus/blockScreenControl.hpp"

using Key = game::Data::Key;

namespace {
using Entries = std::vector<eng::StoreEntry>;

// The strip's resting place for a page on the test screen (its centre on page 1).
float restFor(int page, float pageWidth) { return 640.f - pageWidth * static_cast<float>(page - 1); }

// Dots are numbered from 1. The map must be open, because the lookups are dereferenced unchecked.
std::string dotSprite(Harness& h, int dot) {
    return h.find("Canvas/PageIndicators/Dot" + std::to_string(dot))->getComponent<eng::Image>()->sprite.name;
}

// A missing page and a stored page 1 must behave alike. The 1.5 s wait outlasts both the 0.4 s
// delay and a glide, so a late move would show up in the strip position or as a "PAGE " line in
// the log.
TEST_F(LevelSelectMap, AFirstVisitStaysOnPageOneWithoutAGlide) {
    for (const Entries& store : {Entries{}, Entries{{Key::currentPage, 1}}}) {
        open(store);
        h->runSeconds(1.5f);
        EXPECT_FLOAT_EQ(stripX(), 640.f);
        EXPECT_EQ(swiper().currentPage, 1);
        EXPECT_FALSE(h->logContains("PAGE "));
        EXPECT_EQ(dotSprite(*h, 1), "page_dot_on");
    }
}

TEST_F(LevelSelectMap, AStoredPageIsReachedByAGlideStartingAfterPointFourSeconds) {
    open({{Key::currentPage, 3}});
    // Taken before the strip moves, as the reference for level 31. Pages hold 15 levels, so levels
    // 1, 16 and 31 have the same place on pages 1, 2 and 3.
    const eng::Vec2 firstLevel = centreOf(markerPath(1));
    // The checks at 0.35 s and 0.45 s lie on either side of the 0.4 s delay. The page number
    // changes when the glide begins, not when it arrives.
    h->runSeconds(0.35f);
    EXPECT_FLOAT_EQ(stripX(), 640.f);
    EXPECT_EQ(swiper().currentPage, 1);
    h->runSeconds(0.1f);
    EXPECT_EQ(swiper().currentPage, 3);
    EXPECT_TRUE(h->logContains("PAGE 3"));
    // The dots and the background belong to the new page while the strip is still on its way.
    for (int dot = 1; dot <= 4; ++dot) EXPECT_EQ(dotSprite(*h, dot), dot == 3 ? "page_dot_on" : "page_dot_off");
    EXPECT_EQ(h->find("Canvas/Background")->getComponent<eng::Image>()->sprite.name, "bg_map3");
    // Page 3 rests at 640 - 2 * 1280 = -1920. The strip travels left towards it, so a larger x
    // means it has not arrived.
    EXPECT_GT(stripX(), restFor(3, 1280.f)) << "still gliding";
    h->runSeconds(0.5f);
    EXPECT_FLOAT_EQ(stripX(), restFor(3, 1280.f)) << "two page widths to the left";
    const eng::Vec2 pageThree = centreOf(markerPath(31));
    EXPECT_NEAR(pageThree.x, firstLevel.x, 0.01f) << "page 3 lies where page 1 was";
    EXPECT_NEAR(pageThree.y, firstLevel.y, 0.01f);
}

TEST_F(LevelSelectMap, TheStripFollowsTheFingerPixelForPixel) {
    open();
    const eng::Vec2 from{640.f, 500.f};
    h->pressScreen(from);
    h->step();
    // The offsets are measured from the press point and do not add up: the strip stands at 600,
    // 510 and then 665. The last one shows that page 1 can be pulled to the right past its edge,
    // and the 7 pixels of vertical movement must have no effect.
    for (float dx : {-40.f, -130.f, 25.f}) {
        h->moveScreen(from + eng::Vec2{dx, 7.f});
        h->step();
        EXPECT_FLOAT_EQ(stripX(), 640.f + dx);
        EXPECT_TRUE(swiper().isDragging);
    }
}

struct SwipeCase {
    const char* what;
    int startPage;
    float dx;
    int frames;
    int endPage;
    int storedPage; // 0: nothing stored by the swipe
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const SwipeCase& c, std::ostream* os) { *os << c.what; }

class MapSwipes : public LevelSelectMap, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(MapSwipes, ASwipeTurnsThePageOrGlidesBack) {
    const SwipeCase& c = GetParam();
    // Page 1 is started from an empty store rather than a stored 1, so that a key found afterwards
    // can only have come from the swipe.
    open(c.startPage == 1 ? Entries{} : Entries{{Key::currentPage, c.startPage}});
    // Lets the opening glide to the start page finish. Otherwise the swipe would begin on a moving
    // strip.
    h->runSeconds(1.f);
    ASSERT_EQ(swiper().currentPage, c.startPage);
    swipe(c.dx, c.frames);
    h->runSeconds(0.6f);
    EXPECT_EQ(swiper().currentPage, c.endPage) << c.what;
    EXPECT_FLOAT_EQ(stripX(), restFor(c.endPage, 1280.f)) << c.what;
    if (c.storedPage) {
        EXPECT_EQ(h->store().getInt(Key::currentPage), c.storedPage) << c.what;
    } else {
        // With nothing stored by the swipe, the key exists only if the test seeded it, which it
        // does for start pages other than 1.
        EXPECT_EQ(h->store().hasKey(Key::currentPage), c.startPage != 1) << c.what;
        EXPECT_FLOAT_EQ(swiper().touchTime, 0.f) << c.what << ": a spring-back clears the time";
    }
    EXPECT_FALSE(swiper().isDragging);
}

// 12 frames of dragging make 0.2 s; 5 frames make 0.083 s, under the 0.1 s reaction time.
// 5 % of the 1280-pixel screen is 64 pixels.
INSTANTIATE_TEST_SUITE_P(Cases, MapSwipes,
                         ::testing::Values(SwipeCase{"left to the next page", 1, -300.f, 12, 2, 2},
                                           SwipeCase{"right to the page before", 2, 300.f, 12, 1, 1},
                                           SwipeCase{"just past the threshold", 1, -66.f, 12, 2, 2},
                                           SwipeCase{"under the threshold", 1, -60.f, 12, 1, 0},
                                           SwipeCase{"too quick", 1, -300.f, 5, 1, 0},
                                           SwipeCase{"right on the first page", 1, 300.f, 12, 1, 1},
                                           SwipeCase{"left on the last page", 4, -300.f, 12, 4, 4}),
                         CaseName());

// The reaction time is judged on a dragging time that carries over after a page turn and is
// cleared by a spring-back. The same 3-frame swipe, 0.05 s long, therefore turns a page after the
// first turn but not after the small swipe.
TEST_F(LevelSelectMap, AfterAPageTurnEvenQuickSwipesTurnUntilOneSpringsBack) {
    open();
    swipe(-300.f, 12);
    h->runSeconds(0.6f);
    ASSERT_EQ(swiper().currentPage, 2);
    swipe(-300.f, 3); // quick, but the dragging time of the last turn still counts
    h->runSeconds(0.6f);
    EXPECT_EQ(swiper().currentPage, 3);
    // 30 pixels is under the 64-pixel threshold, so this swipe springs back however long it lasts.
    swipe(-30.f, 12); // too small: springs back and clears the time
    h->runSeconds(0.6f);
    EXPECT_EQ(swiper().currentPage, 3);
    swipe(300.f, 3); // quick again, and now too quick
    h->runSeconds(0.6f);
    EXPECT_EQ(swiper().currentPage, 3);
    EXPECT_FLOAT_EQ(stripX(), restFor(3, 1280.f));
}

struct GateCase {
    const char* what;
    int page;
    int levelStars;
    int challengeStars;
    bool covered;
    const char* needed;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.what; }

class MapGates : public LevelSelectMap, public ::testing::WithParamInterface<GateCase> {};

// Level and challenge stars count together, and reaching the number exactly is enough: 29 + 1 = 30
// opens page 2, while 60 + 9 = 69 leaves page 3 covered at 70.
TEST_P(MapGates, APageNeedingMoreStarsThanThePlayerHasIsCovered) {
    const GateCase& c = GetParam();
    open({{Key::currentPage, c.page},
          {Key::totalstarscount, c.levelStars},
          {Key::starsFromChallenges, c.challengeStars}});
    // The page is reached through the opening glide, so the cover is judged only after the delay
    // and the glide are over.
    h->runSeconds(1.2f);
    ASSERT_EQ(swiper().currentPage, c.page);
    auto* cover = h->find("Canvas/BlockScreen")->getComponent<game::blockScreenControl>();
    EXPECT_EQ(swiper().isBlockScreenActive, c.covered) << c.what;
    EXPECT_EQ(cover->isVisable, c.covered) << c.what;
    if (c.covered) {
        EXPECT_EQ(h->label("Canvas/BlockScreen/Card/Needed"), c.needed) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MapGates,
                         ::testing::Values(GateCase{"page 2 with 29", 2, 29, 0, true, "30"},
                                           GateCase{"page 2 with 29 and a challenge star", 2, 29, 1, false, ""},
                                           GateCase{"page 3 with 69", 3, 60, 9, true, "70"},
                                           GateCase{"page 3 with 70", 3, 70, 0, false, ""},
                                           GateCase{"page 4 with 119", 4, 119, 0, true, "120"},
                                           GateCase{"page 4 with 120", 4, 100, 20, false, ""}),
                         CaseName());

TEST_F(LevelSelectMap, PageOneIsNeverCovered) {
    // The store is empty, so the player has no stars at all and page 1 must still stay open.
    open();
    swipe(300.f, 12); // past the first page: glides back and checks the page
    h->runSeconds(0.6f);
    EXPECT_FALSE(swiper().isBlockScreenActive);
    EXPECT_FALSE(h->find("Canvas/BlockScreen")->getComponent<game::blockScreenControl>()->isVisable);
}

TEST_F(LevelSelectMap, WithTwentyNineStarsPageTwoIsCoveredAndItsLevelsDoNotStart) {
    // Levels 1 to 15 finished: 14 with two stars and the last with one.
    open(plus(finished(1, 14, 2), plus(finished(15, 15, 1), {{Key::totalstarscount, 29}})));
    // The total is 14 * 2 + 1 = 29, one star short of the 30 that page 2 needs.
    swipe(-300.f, 12);
    h->runSeconds(0.7f);
    ASSERT_EQ(swiper().currentPage, 2);
    EXPECT_TRUE(shown("Canvas/BlockScreen/Card"));
    EXPECT_EQ(h->label("Canvas/BlockScreen/Card/Needed"), "30");
    // Level 16 itself is unlocked, so it must be the cover, not a locked level, that keeps the
    // click below from starting it.
    EXPECT_TRUE(record(16).unlocked) << "level 15 is finished";
    ASSERT_TRUE(h->click(markerPath(16)));
    h->runSeconds(0.6f);
    EXPECT_EQ(h->scene().name(), "LevelSelector");
    EXPECT_TRUE(swiper().enabled());
    EXPECT_FALSE(h->store().hasKey(Key::currentCamPos));
}

struct WidthCase {
    const char* what;
    int width, height;
    float factor;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.what; }

class MapPageWidth : public LevelSelectMap, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(MapPageWidth, APageIsOneScreenWideOrALittleMoreOnLongScreens) {
    const WidthCase& c = GetParam();
    open({}, c.width, c.height);
    EXPECT_FLOAT_EQ(swiper().screenWidthOffest, c.factor) << c.what;
    // The resting place is read from the strip because restFor() assumes the centre of the
    // 1280-pixel screen, which these sizes do not share.
    const float start = stripX();
    const eng::Vec2 firstLevel = centreOf(markerPath(1));
    // The distance scales with the screen. At 30 % of the width it is well past the 5 % threshold
    // for each size.
    swipe(-0.3f * static_cast<float>(c.width), 12);
    h->runSeconds(0.6f);
    ASSERT_EQ(swiper().currentPage, 2) << c.what;
    // On the 2400-pixel screen the strip moves 2400 * 1.08 = 2592 pixels. The small tolerance
    // absorbs float rounding.
    EXPECT_NEAR(stripX(), start - static_cast<float>(c.width) * c.factor, 0.01f) << c.what;
    // The pages are laid out the same width apart, so the next page lands in place.
    const eng::Vec2 level16 = centreOf(markerPath(16));
    EXPECT_NEAR(level16.x, firstLevel.x, 0.01f) << c.what;
}

// The last two cases pin the boundary: 2160 / 1080 is exactly 2 and gets the wider page, while
// 2159 / 1080 falls just short.
INSTANTIATE_TEST_SUITE_P(Cases, MapPageWidth,
                         ::testing::Values(WidthCase{"2400 x 1080", 2400, 1080, 1.08f},
                                           WidthCase{"1920 x 1080", 1920, 1080, 1.f},
                                           WidthCase{"exactly twice as wide", 2160, 1080, 1.08f},
                                           WidthCase{"just under twice", 2159, 1080, 1.f}),
                         CaseName());

} // namespace

TEST_F(LevelSelectMap, TheMusicIsTheThemeOfThePageShown) {
    const auto playing = [&] {
        const auto& music = *h->find("Music")->getComponent<eng::AudioSource>();
        return music.isPlaying() ? music.clip.name : std::string("silence");
    };
    open({{Key::totalstarscount, 200}});
    h->step();
    EXPECT_EQ(playing(), "themeMeadow");
    const char* const themes[] = {"themeWorkshop", "themeJungle", "themeNightSky"};
    for (int page = 2; page <= 4; ++page) {
        SCOPED_TRACE(page);
        swipe(-300.f, 12);
        h->runSeconds(0.6f);
        ASSERT_EQ(swiper().currentPage, page);
        EXPECT_EQ(playing(), themes[page - 2]);
    }
    swipe(300.f, 12);
    h->runSeconds(0.6f);
    EXPECT_EQ(playing(), "themeJungle") << "back on page 3";
}
