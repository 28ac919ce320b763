// The main menu driven through the game program with input scripts, on a store file, as a
// player's session would leave it.
#include "engine/store/SqliteStore.hpp"
#include "game/level/Data.hpp"
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using game::Data;
using Key = game::Data::Key;

namespace fs = std::filesystem;

namespace {
// Runs the built game as a separate process, so a test and the game share nothing but files in a
// scratch folder: the store, the input script and the error output. A test may seed the store,
// then runs the game in one of two ways. One returns the exit code and leaves the store to be
// opened and checked; the other returns a dump of the scene's objects, from which rectangles and
// active flags are read. Both use the same store path, so a later run in a test sees what an
// earlier one saved unless the file is removed.
class MenuProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = game_program::scratchFolder("plinkora-menu-");
    }
    // Takes the store, the script and the error output along with the folder, so no progress
    // carries over to another test.
    void TearDown() override { fs::remove_all(dir_); }

    std::string storePath() const { return (dir_ / "progress.db").string(); }
    void seed(const std::vector<std::pair<std::string, int>>& values) const {
        // The store is local to this call and goes out of scope before the game opens the same
        // file.
        eng::SqliteStore store(storePath());
        for (const auto& [key, value] : values) store.setInt(key, value);
    }
    // Plays the main menu headless for `frames` frames with the input `events`; the exit code.
    int play(const std::string& events, int frames, const std::string& extra = "") const {
        const fs::path script = dir_ / "input.json";
        // The events are the text of a JSON array, wrapped here into an object. The stream is a
        // temporary, so the file is closed at the end of this statement and complete before the
        // game reads it.
        std::ofstream(script) << R"({"events": )" << events << "}";
        // The paths are in single quotes because a shell splits this line. Standard output is
        // dropped, while errors are kept in the scratch folder until the test ends.
        const std::string command = std::string("'") + PLINKORA_BINARY + "' --headless --scene MainMenu --frames " +
                                    std::to_string(frames) + " --store '" + storePath() + "' --input '" +
                                    script.string() + "' " + extra + " >/dev/null 2>'" + (dir_ / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        // The value from the system call is a wait status, not an exit code: an exit code of 1
        // arrives as 256 on Linux. A shell that did not end normally gives -1, which a test
        // expecting 0 reports as a failure.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The state dump after playing `events` for `frames` frames on a `size` screen.
    nlohmann::json dumpAfter(const std::string& events, int frames, const std::string& size = "1280x720") const {
        return game_program::play(dir_,
                                  "--scene MainMenu --frames " + std::to_string(frames) + " --store '" + storePath() +
                                      "' --size " + size,
                                  events);
    }
    // The four numbers are left, bottom, width and height, with y growing upwards, as the tests
    // below use them. The first object with the path wins.
    static std::array<float, 4> rectOf(const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return o["rect"].get<std::array<float, 4>>();
        // This records a failure but does not stop the test; the caller goes on with a rectangle
        // of zeros, so further failures may follow from this one.
        ADD_FAILURE() << path << " is not in the dump";
        return {};
    }

    fs::path dir_;
};
} // namespace

TEST_F(MenuProgram, TappingAnAchievedChallengeInTheChallengesPanelCollectsItsStars) {
    // A value of 1 marks the challenge as achieved with its stars still to collect. In the script
    // below the drag runs from frame 40 to 60 and the token is clicked at frame 100, which leaves
    // the list 40 frames to come to rest.
    seed({{Data::challengeKey(20), 1}});
    // Open the panel, scroll the list up to its last rows, tap the token.
    ASSERT_EQ(play(R"([
        {"frame": 5, "click": "Canvas/Menu/Buttons/AchievementsButton"},
        {"frame": 40, "drag": {"from": [520, 220], "to": [520, 560], "frames": 20}, "space": "screen"},
        {"frame": 100, "click": "Canvas/AchievementsPanel/Card/Tokens/Content/Token20"}])",
                   130),
              0);
    // Opened only after the game has exited, so the checks see what reached the file.
    eng::SqliteStore store(storePath());
    EXPECT_EQ(store.getInt(Key::starsFromChallenges, 0), 15);
    // Collecting moves the challenge from 1 to 2, which keeps it apart from one that is merely
    // achieved.
    EXPECT_EQ(store.getInt(Data::challengeKey(20), 0), 2);
}

TEST_F(MenuProgram, AMovedAndSavedMusicSliderIsStored) {
    // The slider's centre is half way along its range.
    ASSERT_EQ(play(R"([
        {"frame": 5, "click": "Canvas/Menu/Buttons/SettingsButton"},
        {"frame": 45, "click": "Canvas/SettingsPanel/Card/MusicRow/Slider"},
        {"frame": 55, "click": "Canvas/SettingsPanel/Card/SaveButton"}])",
                   70),
              0);
    eng::SqliteStore store(storePath());
    ASSERT_TRUE(store.hasKey(Key::music));
    // Half way along the range is -80 + 0.5 * 80 = -40. The tolerance of 1 dB covers a click that
    // lands a little off the centre.
    EXPECT_NEAR(store.getFloat(Key::music, 1.f), -40.f, 1.f);
    // The untouched sound slider is saved along with the music, at full volume.
    EXPECT_EQ(store.getFloat(Key::sound, 1.f), 0.f);
}

TEST_F(MenuProgram, TheMusicSliderAnswersOnItsWholeHandleAndTheBandAroundTheTrack) {
    const std::string openSettings = R"({"frame": 5, "click": "Canvas/Menu/Buttons/SettingsButton"})";
    // No store exists yet, so the slider stands at full volume. The dump is taken at frame 45, the
    // frame in which the drags below begin, so the measured places are the ones the pointer will
    // meet.
    const auto dump = dumpAfter("[" + openSettings + "]", 45);
    const auto track = rectOf(dump, "Canvas/SettingsPanel/Card/MusicRow/Slider/Track");
    const auto handle = rectOf(dump, "Canvas/SettingsPanel/Card/MusicRow/Slider/Handle");
    // Without this overhang the first case would start on the track and prove nothing about the
    // handle.
    ASSERT_GT(handle[0] + handle[2], track[0] + track[2]) << "at full volume the handle stands out past the track";
    // The grab point lies 3 units inside the handle's right edge, near enough to test the whole
    // handle without depending on how the edge itself is rounded.
    const float right = handle[0] + handle[2] - 3.f, middle = track[0] + track[2] / 2.f;
    const float trackMiddle = track[1] + track[3] / 2.f;
    struct Case {
        const char* where;
        float x, y;
    };
    for (const Case& c : {Case{"the right edge of the handle", right, trackMiddle},
                          Case{"just above the track", middle + 40.f, track[1] + track[3] + 8.f},
                          Case{"just below the track", middle + 40.f, track[1] - 8.f}}) {
        // Without this the next case would start from the saved -40: the handle would no longer be
        // at the measured place, and a drag that did nothing would still pass.
        fs::remove(storePath());
        // Drag from there to the middle of the track and save: half the range.
        const std::string drag = R"({"frame": 45, "drag": {"from": [)" + std::to_string(c.x) + ", " +
                                 std::to_string(c.y) + "], \"to\": [" + std::to_string(middle) + ", " +
                                 std::to_string(c.y) + R"(], "frames": 10}, "space": "screen"})";
        // The drag ends at frame 55, well before the save at 70, and 20 more frames follow the
        // save.
        ASSERT_EQ(play("[" + openSettings + ", " + drag +
                           R"(, {"frame": 70, "click": "Canvas/SettingsPanel/Card/SaveButton"}])",
                       90),
                  0);
        eng::SqliteStore store(storePath());
        // An unstored level falls back to 0 here, far from -40, so a drag that missed the slider
        // fails as well.
        EXPECT_NEAR(store.getFloat(Key::music, 0.f), -40.f, 1.f) << c.where;
    }
}

namespace {
// The text goes to the game's command line and the numbers serve as the bounds for the check, so
// both must give the same size.
struct Shape {
    const char* size;
    int width, height;
};
// From 4:3 and 5:4 to 21:9.
const Shape kShapes[] = {{"1024x768", 1024, 768}, {"1280x1024", 1280, 1024}, {"1280x720", 1280, 720},
                         {"2400x1080", 2400, 1080}};
} // namespace

TEST_F(MenuProgram, EveryMenuPanelKeepsItsControlsOnScreenOnEveryLandscapeShape) {
    // Buttons paired with the panels they open. The names do not always match: HowToPlayButton
    // opens InfoPanel.
    const std::pair<const char*, const char*> panels[] = {{"AchievementsButton", "AchievementsPanel"},
                                                          {"SettingsButton", "SettingsPanel"},
                                                          {"HowToPlayButton", "InfoPanel"},
                                                          {"AboutButton", "AboutPanel"}};
    // Each shape takes five runs of the game, one for the bare menu and one per panel, so the four
    // shapes make twenty.
    for (const Shape& shape : kShapes) {
        EXPECT_TRUE(game_program::controlsOffScreen(dumpAfter("[]", 40, shape.size), "Canvas", shape.width, shape.height)
                        .empty())
            << "the menu at " << shape.size;
        for (const auto& [button, panel] : panels) {
            // A fresh run for each panel, so that no other panel is left open. The dump comes 55
            // frames after the click, once the panel has had time to open.
            const auto dump = dumpAfter(std::string(R"([{"frame": 5, "click": "Canvas/Menu/Buttons/)") + button + R"("}])",
                                        60, shape.size);
            const std::string path = std::string("Canvas/") + panel;
            // A panel that did not open must not count as one whose controls all fit, so this has
            // to hold before its controls are looked at.
            ASSERT_TRUE(game_program::object(dump, path)["activeSelf"].get<bool>()) << panel << " at " << shape.size;
            for (const std::string& off : game_program::controlsOffScreen(dump, path, shape.width, shape.height))
                ADD_FAILURE() << off << " is off the " << shape.size << " screen";
        }
    }
}

TEST_F(MenuProgram, TheAchievementsPanelClosesOnAFourByThreeScreen) {
    const std::string open = R"({"frame": 5, "click": "Canvas/Menu/Buttons/AchievementsButton"})";
    const auto shown = dumpAfter("[" + open + "]", 60, "1024x768");
    const auto close = rectOf(shown, "Canvas/AchievementsPanel/Card/CloseButton");
    // The whole button must be on screen, not just its centre: both lower edges at 0 or more, and
    // both far edges within 1024 by 768.
    EXPECT_TRUE(close[0] >= 0.f && close[1] >= 0.f && close[0] + close[2] <= 1024.f && close[1] + close[3] <= 768.f);
    // A second run starts from the menu again, so the script has to open the panel once more
    // before closing it.
    const auto closed =
        dumpAfter("[" + open + R"(, {"frame": 60, "click": "Canvas/AchievementsPanel/Card/CloseButton"}])", 120, "1024x768");
    EXPECT_FALSE(game_program::object(closed, "Canvas/AchievementsPanel")["activeSelf"].get<bool>());
}
