// The level map: which levels are open, what their markers show, and which presses start
// a level.
#include "LevelSelectFixture.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/render/Camera.hpp"
#include "game/level/Data.hpp"
#include "game/level/StoredPosition.hpp"
#include "game/levelselect/CameraControls.hpp"

#include <algorithm>

using game::Data;
using Key = game::Data::Key;

namespace {
using Entries = std::vector<eng::StoreEntry>;

TEST_F(LevelSelectMap, AFreshGameOpensOnlyTheFirstLevel) {
    open();
    EXPECT_TRUE(record(1).unlocked);
    EXPECT_EQ(markerSprite(1), "level_marker");
    EXPECT_TRUE(shown(markerPath(1) + "/Stats"));
    EXPECT_EQ(h->label(markerPath(1) + "/Stats/Number"), "1");
    for (int level = 2; level <= 60; ++level) {
        EXPECT_FALSE(record(level).unlocked) << "level " << level;
        EXPECT_EQ(markerSprite(level), "level_marker_locked") << "level " << level;
        EXPECT_FALSE(shown(markerPath(level) + "/Stats")) << "level " << level;
    }
}

struct ProgressCase {
    const char* what;
    Entries store;
    std::vector<int> open;   // levels drawn open (all others in 1..8 locked)
    int level;               // the level whose star display is checked
    const char* statsSprite; // its display
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.what; }

class MapProgress : public LevelSelectMap, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(MapProgress, TheStoreDecidesWhatIsOpenAndWhatTheMarkersShow) {
    const ProgressCase& c = GetParam();
    open(c.store);
    for (int level = 1; level <= 8; ++level) {
        const bool expectOpen = std::find(c.open.begin(), c.open.end(), level) != c.open.end();
        EXPECT_EQ(record(level).unlocked, expectOpen) << c.what << ": level " << level;
        EXPECT_EQ(markerSprite(level), expectOpen ? "level_marker" : "level_marker_locked") << c.what << ": level " << level;
        EXPECT_EQ(shown(markerPath(level) + "/Stats"), expectOpen) << c.what << ": level " << level;
    }
    EXPECT_EQ(statsSprite(c.level), c.statsSprite) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapProgress,
    ::testing::Values(
        ProgressCase{"one star", {{Data::isFinishedKey(2), 1}, {Data::starsKey(2), 1}}, {1, 2}, 1, "map_level_stars_1"},
        ProgressCase{
            "two stars", {{Data::isFinishedKey(2), 1}, {Data::starsKey(2), 2}}, {1, 2}, 1, "map_level_stars_2"},
        ProgressCase{
            "three stars", {{Data::isFinishedKey(2), 1}, {Data::starsKey(2), 3}}, {1, 2}, 1, "map_level_stars_3"},
        // A skipped level is stored finished with no stars: it keeps the open look and
        // still opens the next level.
        ProgressCase{
            "a skipped level", {{Data::isFinishedKey(2), 1}, {Data::starsKey(2), 0}}, {1, 2}, 1, "map_level_open"},
        ProgressCase{"a chain of finished levels",
                     {{Data::isFinishedKey(2), 1},
                      {Data::starsKey(2), 3},
                      {Data::isFinishedKey(3), 1},
                      {Data::starsKey(3), 0},
                      {Data::isFinishedKey(4), 1},
                      {Data::starsKey(4), 2}},
                     {1, 2, 3, 4},
                     3,
                     "map_level_stars_2"},
        // The flag must read 1; a stored 0 is an unfinished level whatever its stars.
        ProgressCase{
            "isFinished stored as 0", {{Data::isFinishedKey(2), 0}, {Data::starsKey(2), 3}}, {1}, 1, "map_level_open"},
        // A level finished out of order stays locked until the one before it is done.
        ProgressCase{
            "a gap in the chain",
            {{Data::isFinishedKey(2), 1}, {Data::starsKey(2), 1}, {Data::isFinishedKey(4), 1}, {Data::starsKey(4), 3}},
            {1, 2, 4},
            3,
            "map_level_stars_3"}),
    CaseName());

TEST_F(LevelSelectMap, TheLastLevelFinishedOpensNothingFurther) {
    open(finished(1, 60, 3));
    for (int level = 1; level <= 60; ++level) EXPECT_TRUE(record(level).unlocked) << "level " << level;
    EXPECT_EQ(statsSprite(60), "map_level_stars_3");
    EXPECT_EQ(logic().levelList.size(), 60u);
}

TEST_F(LevelSelectMap, ATapOnAnOpenLevelLeavesForItAfterTheLeaveAnimation) {
    open();
    h->runSeconds(0.5f);
    ASSERT_TRUE(h->click(markerPath(1)));
    // The click sounds, the map fades out and stops swiping, and the camera's place is kept.
    bool clicked = false;
    for (auto* source : h->find("LevelManager")->getComponents<eng::AudioSource>())
        clicked = clicked || (source->clip.name == "btn2" && source->isPlaying());
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(h->find("Canvas/Curtain")->getComponent<eng::Animator>()->isInState("dark"));
    EXPECT_FALSE(swiper().enabled());
    EXPECT_FALSE(shown("Canvas/SwipeHint"));
    const eng::Vec3 camera = h->find("Main Camera")->transform().position();
    EXPECT_EQ(h->store().getString(Key::currentCamPos), game::StoredPosition::encode(camera));

    h->runSeconds(0.35f);
    EXPECT_EQ(h->scene().name(), "LevelSelector");
    h->runSeconds(0.05f);
    EXPECT_EQ(h->scene().name(), "Level1");
    EXPECT_EQ(h->scene().buildIndex(), 2);
}

struct PressCase {
    const char* what;
    Entries store;
    int level;
    int heldFrames;
    bool starts;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }

class MapPresses : public LevelSelectMap, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MapPresses, OnlyAShortPressOnAnOpenLevelStartsIt) {
    const PressCase& c = GetParam();
    open(c.store);
    h->runSeconds(1.f); // any stored page has settled
    pressLevel(c.level, c.heldFrames);
    h->runSeconds(0.5f);
    EXPECT_EQ(leftForLevel(c.level), c.starts) << c.what;
    EXPECT_EQ(h->store().hasKey(Key::currentCamPos), c.starts) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MapPresses,
    ::testing::Values(PressCase{"a tap", {}, 1, 1, true},
                      PressCase{"held five frames", {}, 1, 5, true},
                      // Six frames of 1/60 s make 0.1 s: no longer a tap.
                      PressCase{"held 0.1 s", {}, 1, 6, false},
                      PressCase{"held longer", {}, 1, 30, false},
                      PressCase{"a locked level", {}, 2, 1, false},
                      PressCase{"a skipped level's successor",
                                {{Data::isFinishedKey(2), 1}, {Data::starsKey(2), 0}}, 2, 1, true},
                      PressCase{"a level on a covered page",
                                {{Data::isFinishedKey(16), 1},
                                 {Data::starsKey(16), 3},
                                 {Key::totalstarscount, 29},
                                 {Key::currentPage, 2}},
                                16, 1, false}),
    CaseName());

TEST_F(LevelSelectMap, ASwipeThatEndsOnALevelDoesNotStartIt) {
    open();
    const eng::Vec2 level1 = centreOf(markerPath(1));
    // A quick flick that springs back, released over level 1 (which the strip has carried
    // only a little aside).
    h->dragScreen(level1 + eng::Vec2{40.f, 0.f}, level1, 3);
    h->runSeconds(0.6f);
    EXPECT_EQ(h->scene().name(), "LevelSelector");
    EXPECT_FALSE(h->store().hasKey(Key::currentCamPos));
}

TEST_F(LevelSelectMap, ALevelWhoseSceneIsMissingLeavesThePlayerOnAWorkingMap) {
    const int missing = 16; // not made yet in this game's assets
    assetsWithout.emplace("Level" + std::to_string(missing));

    // Every level before it finished with three stars, and the map open on its page.
    const int page = (missing - 1) / kLevelsPerPage + 1;
    open(plus(finished(1, missing - 1, 3), {{Key::totalstarscount, 3 * (missing - 1)}, {Key::currentPage, page}}));
    h->runSeconds(1.2f);
    ASSERT_FALSE(swiper().isBlockScreenActive);
    ASSERT_TRUE(h->click(markerPath(missing)));
    h->runSeconds(0.6f);
    EXPECT_EQ(h->scene().name(), "LevelSelector");
    EXPECT_TRUE(h->logContains("Level" + std::to_string(missing)));
    // The map comes back: no curtain, the hint, and a strip that swipes again.
    h->runSeconds(0.5f);
    EXPECT_TRUE(h->find("Canvas/Curtain")->getComponent<eng::Animator>()->isInState("open"));
    EXPECT_TRUE(shown("Canvas/SwipeHint"));
    ASSERT_TRUE(swiper().enabled());
    swipe(page == 1 ? -300.f : 300.f, 12);
    h->runSeconds(0.6f);
    EXPECT_EQ(swiper().currentPage, page == 1 ? 2 : page - 1);
}

TEST_F(LevelSelectMap, TheCameraComesBackToItsStoredPlace) {
    open({{Key::currentCamPos, game::StoredPosition::encode({1.5f, 2.f, -10.f})}});
    h->step();
    const eng::Vec3 p = h->find("Main Camera")->transform().position();
    EXPECT_FLOAT_EQ(p.x, 1.5f);
    // The map is exactly one screen high, so the camera cannot leave its middle.
    EXPECT_FLOAT_EQ(p.y, 0.f);
    EXPECT_FLOAT_EQ(p.z, -10.f);
}

TEST_F(LevelSelectMap, AStoredPlaceAtTheOriginLeavesTheCameraWhereTheSceneHasIt) {
    open({{Key::currentCamPos, game::StoredPosition::encode({0.f, 0.f, 0.f})}});
    h->step();
    const eng::Vec3 p = h->find("Main Camera")->transform().position();
    EXPECT_EQ(p, (eng::Vec3{0.f, 0.f, -10.f}));
}

struct CameraDragCase {
    const char* what;
    game::DragAxes axes;
    eng::Vec2 motion; // pixels in one frame
    eng::Vec2 moved;  // world units
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const CameraDragCase& c, std::ostream* os) { *os << c.what; }

class MapCameraDrag : public LevelSelectMap, public ::testing::WithParamInterface<CameraDragCase> {};

TEST_P(MapCameraDrag, TheCameraMovesAgainstTheFingerAlongItsAxes) {
    const CameraDragCase& c = GetParam();
    // A map larger than the screen, so that the camera has room on both axes; the camera
    // measures it when it starts, on the first frame.
    open({}, 1280, 720, false);
    auto& cam = *h->find("Main Camera")->getComponent<game::CameraControls>();
    cam.dragAxes = c.axes;
    cam.sizeX = {-20.f, -20.f};
    cam.sizeY = {20.f, 20.f};
    cam.bounds = {{0.f, 0.f}, {20.f, 20.f}};
    h->step();
    const eng::Vec3 before = h->find("Main Camera")->transform().position();
    const eng::Vec2 from{400.f, 300.f};
    h->pressScreen(from);
    h->step();
    h->step(); // a held finger that does not move leaves the camera alone
    EXPECT_EQ(h->find("Main Camera")->transform().position(), before) << c.what;
    h->moveScreen(from + c.motion);
    h->step();
    const eng::Vec3 after = h->find("Main Camera")->transform().position();
    EXPECT_NEAR(after.x - before.x, c.moved.x, 1e-4f) << c.what;
    EXPECT_NEAR(after.y - before.y, c.moved.y, 1e-4f) << c.what;
    EXPECT_FLOAT_EQ(after.z, before.z) << c.what;
}

// dragSpeed 10 at 1/60 s a frame: 6 pixels move the camera one world unit.
INSTANTIATE_TEST_SUITE_P(Cases, MapCameraDrag,
                         ::testing::Values(CameraDragCase{"XY", game::DragAxes::XY, {6.f, -6.f}, {-1.f, 1.f}},
                                           CameraDragCase{"X", game::DragAxes::X, {6.f, 6.f}, {-1.f, 0.f}},
                                           CameraDragCase{"y", game::DragAxes::y, {6.f, 6.f}, {0.f, -1.f}}),
                         CaseName());

TEST_F(LevelSelectMap, TheCameraStaysWithinTheMap) {
    open();
    h->step();
    auto& cam = *h->find("Main Camera")->getComponent<game::CameraControls>();
    // 1280 x 720 shows 17.78 x 10 world units of the scene's 24 x 10 map.
    EXPECT_NEAR(cam.minX, -12.f + 8.8889f, 1e-3f);
    EXPECT_NEAR(cam.maxX, 12.f - 8.8889f, 1e-3f);
    EXPECT_FLOAT_EQ(cam.minY, 0.f);
    EXPECT_FLOAT_EQ(cam.maxY, 0.f);
    h->find("Main Camera")->transform().setPosition({40.f, -9.f, -10.f});
    h->step();
    const eng::Vec3 p = h->find("Main Camera")->transform().position();
    EXPECT_FLOAT_EQ(p.x, cam.maxX);
    EXPECT_FLOAT_EQ(p.y, 0.f);
}

TEST_F(LevelSelectMap, WithNextLevelTheCameraStartsBesideTheLevelAfterTheLastFinishedOne) {
    for (int lastFinished : {3, 60}) {
        const std::string stored = game::StoredPosition::encode({2.f, 0.f, -10.f});
        open(plus(finished(1, lastFinished, 1), {{Key::currentCamPos, stored}}));
        auto& cam = *h->find("Main Camera")->getComponent<game::CameraControls>();
        // The designer's other choice, with the map's start run again to take it.
        cam.cameraPosition = game::CameraPosition::WithNextLevel;
        cam.defaultPosition = {};
        logic().Awake();
        // The last level opens nothing, so with every level finished the camera goes to it.
        const eng::Vec2 next = centreOf(markerPath(std::min(lastFinished + 1, 60)));
        const eng::Vec3 expected = eng::Camera::main()->screenToWorldPoint({next.x, next.y, 0.f});
        EXPECT_NEAR(cam.defaultPosition.x, expected.x, 1e-4f) << "the stored place is ignored";
        EXPECT_NEAR(cam.defaultPosition.y, expected.y, 1e-4f);
    }
}

} // namespace
