// The movers' levels open on the map's third page once its star gate is passed.
#include "LevelSelectFixture.hpp"
#include "game/level/Data.hpp"

using Key = game::Data::Key;

namespace {
class MoverLevelsOnTheMap : public LevelSelectMap, public ::testing::WithParamInterface<int> {};
} // namespace

TEST_P(MoverLevelsOnTheMap, WithSeventyStarsAndTheLevelBeforeFinishedItsMarkerStartsIt) {
    const int level = GetParam();
    // For level 31 the save holds levels 1 to 30 as finished, so the level under test is the first
    // one after them, and page 3 is stored as the current page.
    open(plus(finished(1, level - 1, 3), {{Key::totalstarscount, 70}, {Key::currentPage, 3}}));
    h->runSeconds(1.2f);
    ASSERT_FALSE(swiper().isBlockScreenActive) << "the page's gate is open";
    ASSERT_TRUE(record(level).unlocked);
    ASSERT_TRUE(h->click(markerPath(level)));
    h->runSeconds(0.6f);
    EXPECT_TRUE(leftForLevel(level));
    // Build indices run one ahead of the level numbers, so Level31 is expected at index 32.
    EXPECT_EQ(h->scene().buildIndex(), level + 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, MoverLevelsOnTheMap, ::testing::Values(31, 32, 33, 34, 35),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });
