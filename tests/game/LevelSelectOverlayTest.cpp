// What lies over the map: the cover of a star-gated page, the back and hint buttons, and
// the notice after a skipped level.
#include "LevelSelectFixture.hpp"

#include "engine/anim/Animator.hpp"
#include "game/level/Data.hpp"
#include "game/levelselect/LevelSelctionMenuButtonControl.hpp"
#include "game/menus/blockScreenControl.hpp"

using Key = game::Data::Key;

namespace {

// The helpers look the cover up by path on each call and dereference the result, so a test must
// call open() before using them.
class MapCover : public LevelSelectMap {
protected:
    game::blockScreenControl& cover() { return *h->find("Canvas/BlockScreen")->getComponent<game::blockScreenControl>(); }
    eng::Animator& looks() { return *h->find("Canvas/BlockScreen")->getComponent<eng::Animator>(); }
    std::string number() { return h->label("Canvas/BlockScreen/Card/Needed"); }
};

// A second show request on a cover already up may change the label from 70 to 30, but it must
// leave the running animation alone.
TEST_F(MapCover, ShowingAVisibleCoverOnlyChangesItsNumber) {
    open();
    cover().setBlockScreenStatus(true, 70);
    h->runSeconds(0.2f);
    ASSERT_TRUE(looks().isInState("showing"));
    // The time already spent in the state is kept for comparison. A restarted state would be back
    // near zero, and the single step that follows could not lift it above the 0.2 s played here.
    const float played = looks().stateTime();
    cover().setBlockScreenStatus(true, 30);
    h->step();
    EXPECT_EQ(number(), "30");
    EXPECT_TRUE(cover().isVisable);
    EXPECT_GT(looks().stateTime(), played) << "the show look does not start over";
}

TEST_F(MapCover, HidingAHiddenCoverDoesNothing) {
    open();
    cover().setBlockScreenStatus(true, 70);
    h->runSeconds(0.5f);
    // The 120 passed along with a hide must not reach the label. The "70" expected at the end
    // covers this call as well as the later one with 30.
    cover().setBlockScreenStatus(false, 120);
    h->runSeconds(0.5f);
    ASSERT_TRUE(looks().isInState("hiding"));
    const float played = looks().stateTime();
    cover().setBlockScreenStatus(false, 30);
    // Both ways of hiding are tried on the hidden cover, since either could restart the animation.
    cover().blockScreenHideWithOutChangingNumber();
    h->step();
    EXPECT_EQ(number(), "70") << "a hidden cover keeps its number";
    EXPECT_FALSE(cover().isVisable);
    EXPECT_GT(looks().stateTime(), played) << "the hide look does not start over";
}

// No frame is stepped between the requests and the checks, so the flag and the label must change
// inside the calls themselves and not when an animation ends.
TEST_F(MapCover, TheFlagChangesAsSoonAsTheCoverIsAskedToMove) {
    open();
    cover().setBlockScreenStatus(true, 30);
    EXPECT_TRUE(cover().isVisable);
    cover().blockScreenHideWithOutChangingNumber();
    EXPECT_FALSE(cover().isVisable);
    EXPECT_EQ(number(), "30");
}

TEST_F(LevelSelectMap, TheBackButtonClearsTheMapAndLeavesForTheMainMenuHalfASecondLater) {
    open({{Key::currentPage, 2}});
    // The map waits 0.4 s and then glides to the stored page, so 1.2 s leaves the cover time to
    // come up. No stars are seeded, which is below the 30 needed.
    h->runSeconds(1.2f);
    auto* cover = h->find("Canvas/BlockScreen")->getComponent<game::blockScreenControl>();
    ASSERT_TRUE(cover->isVisable) << "page 2 needs 30 stars";
    ASSERT_TRUE(h->click("Canvas/Buttons/BackButton"));
    EXPECT_FALSE(cover->isVisable);
    EXPECT_EQ(h->label("Canvas/BlockScreen/Card/Needed"), "30");
    for (const char* gone : {"Canvas/SwipeHint", "Canvas/StarCounter", "Canvas/PageIndicators", "Canvas/Buttons"})
        EXPECT_FALSE(shown(gone)) << gone;
    EXPECT_TRUE(h->find("Canvas/Curtain")->getComponent<eng::Animator>()->isInState("dark"));
    // The two waits bracket the half second: at 0.4 s the map is still the scene, and at 0.55 s
    // the menu must have been asked for.
    h->runSeconds(0.4f);
    EXPECT_EQ(h->scene().name(), "LevelSelector");
    h->runSeconds(0.15f);
    EXPECT_TRUE(h->scene().name() == "MainMenu" || h->logContains("scene MainMenu"));
}

TEST_F(LevelSelectMap, TheHintButtonDropsTheHintDown) {
    open();
    auto& hint = *h->find("Canvas/HintBanner")->getComponent<eng::Animator>();
    // Screen y grows upwards and the test screen is 720 high, so a centre above 720 is out of
    // sight.
    const float away = centreOf("Canvas/HintBanner").y;
    EXPECT_GT(away, 720.f) << "the hint waits above the screen";
    ASSERT_TRUE(h->click("Canvas/Buttons/HintButton"));
    h->runSeconds(0.6f);
    EXPECT_TRUE(hint.isInState("stay"));
    EXPECT_LT(centreOf("Canvas/HintBanner").y, 720.f);
    EXPECT_EQ(h->scene().name(), "LevelSelector");
}

TEST_F(LevelSelectMap, TheStarCounterShowsLevelAndChallengeStars) {
    // The label shows the sum of the two stored counts: 41 + 6 = 47.
    open({{Key::totalstarscount, 41}, {Key::starsFromChallenges, 6}});
    EXPECT_EQ(h->label("Canvas/StarCounter/Count"), "47");
}

TEST_F(LevelSelectMap, WithoutASkipTheMapShowsItsLevels) {
    open();
    EXPECT_TRUE(shown("Canvas/LevelsPanel"));
    EXPECT_TRUE(shown("Canvas/SwipeHint"));
    EXPECT_FALSE(shown("Canvas/SkipNotice"));
}

TEST_F(LevelSelectMap, TheSkipNoticeStandsInForTheLevelsUntilTheFirstTouch) {
    // Level 1 is seeded as finished, which unlocks level 2. Without that, the tap below would
    // start nothing for the wrong reason.
    open(plus(finished(1, 1, 0), {{Key::isNewLevelSkiped, 1}}));
    h->runSeconds(0.5f);
    EXPECT_TRUE(shown("Canvas/SkipNotice"));
    EXPECT_FALSE(shown("Canvas/LevelsPanel"));
    EXPECT_FALSE(shown("Canvas/SwipeHint"));

    // The touch that dismisses the notice lands where level 2 will be: it starts nothing.
    const eng::Vec2 level2{640.f - 320.f * 2.f / 3.f, 360.f + 230.f * 2.f / 3.f};
    // A raw screen point, about (426.7, 513.3), is tapped because the levels panel, and the
    // markers with it, is hidden while the notice stands.
    h->tapScreen(level2);
    h->runSeconds(0.5f);
    EXPECT_EQ(h->store().getInt(Key::isNewLevelSkiped), 0);
    EXPECT_FALSE(shown("Canvas/SkipNotice"));
    EXPECT_TRUE(shown("Canvas/LevelsPanel"));
    EXPECT_TRUE(shown("Canvas/SwipeHint"));
    EXPECT_EQ(h->scene().name(), "LevelSelector");

    // Later touches write the cleared flag again and play the map as usual.
    h->store().setInt(Key::isNewLevelSkiped, 1);
    ASSERT_TRUE(h->click(markerPath(2)));
    EXPECT_EQ(h->store().getInt(Key::isNewLevelSkiped), 0);
    EXPECT_FALSE(shown("Canvas/SkipNotice"));
    h->runSeconds(0.5f);
    EXPECT_TRUE(leftForLevel(2));
}

} // namespace
