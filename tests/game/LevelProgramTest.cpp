// Levels driven through the game program with input scripts that click the panels'
// buttons, read back from the state dump, as a player's session would go.
#include "game/HeadlessGame.hpp"
#include "game/level/Data.hpp"
#include "support/AssetsWithScene.hpp"
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>

using game::Data;
using Key = game::Data::Key;

namespace fs = std::filesystem;

namespace {
class LevelProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = game_program::scratchFolder("plinkora-level-");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Plays `scene` headless for `frames` frames with the input `events`; the dump at the end.
    nlohmann::json play(const std::string& scene, const std::string& events, int frames,
                        const std::string& seed = "") const {
        return game_program::play(dir_, arguments(scene, frames, seed), events);
    }
    // The argument that overrides the shipped settings with `json`.
    std::string settings(const std::string& json) const {
        const fs::path file = dir_ / "settings.json";
        std::ofstream(file) << json;
        return " --settings '" + file.string() + "'";
    }
    std::string arguments(const std::string& scene, int frames, const std::string& seed) const {
        return "--scene " + scene + " --frames " + std::to_string(frames) + (seed.empty() ? "" : " --seed " + seed) +
               (assets_ ? " --assets '" + assets_->folder() + "'" : "");
    }
    // Level2 as a single dropper fixed over the middle column, the layout these tests time
    // their losses and wins against.
    void useFixedDropper() {
        assets_.emplace("Level2", std::string(PLINKORA_TESTS_DIR) + "/game/fixtures/fixed-dropper/Level2.json");
    }
    static const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
        return game_program::object(dump, path);
    }
    // A reflected field of the component `type` on the object at `path`.
    static nlohmann::json field(const nlohmann::json& dump, const std::string& path, const std::string& type,
                                const std::string& name) {
        for (const auto& c : object(dump, path)["components"])
            if (c["type"] == type) return c["fields"][name];
        ADD_FAILURE() << "no " << type << " on " << path;
        return {};
    }

    fs::path dir_;
    std::optional<AssetsWithScene> assets_;
};
} // namespace

TEST_F(LevelProgram, LosingLevelTwoAndTryingAgainLoadsItAfresh) {
    useFixedDropper();
    // Close the opening explanation, let the hazard fall on the goo, then try again.
    auto dump = play("Level2", R"([
        {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
        {"frame": 420, "click": "Canvas/GameOverPanel/Card/TryAgainButton"}])",
                     470);
    EXPECT_EQ(dump["scene"]["name"], "Level2");
    EXPECT_EQ(dump["flags"]["GameIsOver"], false) << "a fresh level";
    EXPECT_EQ(object(dump, "Canvas/GameOverPanel")["activeSelf"], false);
    EXPECT_TRUE(object(dump, "TutorialCanvas/TutorialPopUp")["activeSelf"]) << "the explanation opens again";
}

TEST_F(LevelProgram, WinningLevelOneAndTakingTheNextLevelLoadsLevelTwo) {
    auto dump = play("Level1", R"([{"frame": 960, "click": "Canvas/GameWinPanel/Card/NextButton"}])", 1060);
    EXPECT_EQ(dump["scene"]["name"], "Level2");
    EXPECT_EQ(dump["scene"]["buildIndex"], 3);
    EXPECT_EQ(dump["store"][Data::starsKey(2)], 3);
}

TEST_F(LevelProgram, PausingALevelStopsTime) {
    auto dump = play("Level3", R"([{"frame": 30, "click": "Canvas/PauseButton"}])", 100);
    EXPECT_EQ(dump["timeScale"], 0.0);
    EXPECT_EQ(dump["flags"]["GameIsPaused"], true);
    EXPECT_EQ(object(dump, "Canvas/PauseMenu")["activeSelf"], true);
}

// The pause menu stops time only once it has slid in; a resume or a loss before that must
// leave a level that runs and buttons that answer. The resume button rises onto the
// screen 0.1 s into the slide: a tap at (640, 230) lands on it there and a frame later.
TEST_F(LevelProgram, ResumingWhileThePauseMenuSlidesInKeepsTheLevelRunning) {
    auto dump = play("Level3", R"([
        {"frame": 30, "click": "Canvas/PauseButton"},
        {"frame": 37, "touch": "began", "screen": [640, 230]},
        {"frame": 38, "touch": "ended", "screen": [640, 230]}])",
                     120);
    EXPECT_EQ(dump["timeScale"], 1.0);
    EXPECT_EQ(dump["flags"]["GameIsPaused"], false);
    EXPECT_EQ(object(dump, "Canvas/PauseMenu")["activeSelf"], false);
    EXPECT_EQ(object(dump, "Canvas/PauseButton")["interactable"], true);
    EXPECT_NEAR(dump["time"].get<double>(), 119.0 / 60.0, 0.05) << "game time ran on";

    auto again = play("Level3", R"([
        {"frame": 30, "click": "Canvas/PauseButton"},
        {"frame": 37, "touch": "began", "screen": [640, 230]},
        {"frame": 38, "touch": "ended", "screen": [640, 230]},
        {"frame": 100, "click": "Canvas/PauseButton"}])",
                      160);
    EXPECT_EQ(again["flags"]["GameIsPaused"], true) << "the pause button works again";
    EXPECT_EQ(again["timeScale"], 0.0);
}

TEST_F(LevelProgram, LosingWhileThePauseMenuSlidesInLeavesTheGameOverPanelWorking) {
    useFixedDropper();
    // Level 2's first hazard lands on frame 322; pause a fifth of a second before.
    auto dump = play("Level2", R"([
        {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
        {"frame": 310, "click": "Canvas/PauseButton"},
        {"frame": 400, "click": "Canvas/GameOverPanel/Card/TryAgainButton"}])",
                     450);
    EXPECT_EQ(dump["scene"]["name"], "Level2");
    EXPECT_EQ(dump["flags"]["GameIsOver"], false) << "try again loaded a fresh level";
    EXPECT_EQ(dump["timeScale"], 1.0);
}

namespace {
// Doing nothing but closing the explanation that some levels open with.
constexpr const char* kCloseOpeningPopUp = R"([{"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"}])";

struct MoverField {
    const char* scene;
    const char* path;
    const char* type;
    const char* field;
    int early, late; // frames
    bool popUp = false; // the level opens on an explanation, closed first
};
const MoverField kMoverFields[] = {
    {"Level25", "Mine", "RandomPatrol", "targetPosition", 30, 400},
    {"Level35", "Quake/CrackEast", "RandomPatrol", "targetPosition", 130, 400, true},
    {"Level22", "Volt", "TwoPointsPatrolScript", "isAngry", 130, 420, true},
    {"Level34", "VoltEast", "TwoPointsPatrolScript", "timeBtweenAngryPhaseCounter", 60, 120},
    {"Level25", "Portal", "PortalScript", "gooSpawnTimer", 30, 90},
    {"Level36", "Jelly", "AngryJellyScript", "isAngry", 130, 428, true},
    {"Level38", "Shooter", "ShootingJellyScript", "timeCounter", 130, 190, true},
    {"Level42", "ElectricRide/Electric", "electricGooScript", "isAngry", 130, 420, true},
};

const nlohmann::json& fieldsOf(const nlohmann::json& object, const std::string& type) {
    for (const auto& component : object["components"])
        if (component["type"] == type) return component["fields"];
    static const nlohmann::json none;
    return none;
}
} // namespace

TEST_F(LevelProgram, TheDumpShowsTheMoversAtWork) {
    for (const MoverField& c : kMoverFields) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.path + " " + c.type + "." + c.field);
        const char* input = c.popUp ? kCloseOpeningPopUp : "[]";
        const auto early = fieldsOf(object(play(c.scene, input, c.early, "3"), c.path), c.type);
        const auto late = fieldsOf(object(play(c.scene, input, c.late, "3"), c.path), c.type);
        ASSERT_TRUE(early.contains(c.field));
        EXPECT_NE(early[c.field], late[c.field]);
    }
}

TEST_F(LevelProgram, HoldingAFingerDownForTwoSecondsSwellsTheGooOnASwellingLevel) {
    // The explanation closes at frame 80 and the level runs from frame 98; held from frame
    // 128 to the end of frame 247: 120 frames of 1/60 s.
    auto dump = play("Level48", R"([{"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
                                    {"frame": 128, "touch": "began", "world": [-5.5, -4.3]}])",
                     248, "1");
    const auto& puff = object(dump, "Puff");
    ASSERT_FALSE(puff.is_null());
    double sizeIncrease = 0;
    for (const auto& c : puff["components"])
        if (c["type"] == "SizeIncreaseOnTouchScript") sizeIncrease = c["fields"]["sizeIncrease"].get<double>();
    ASSERT_GT(sizeIncrease, 0.0);
    EXPECT_NEAR(puff["scale"][0].get<double>(), 1.0 + 0.02 * sizeIncrease, 1e-3);
    EXPECT_NEAR(puff["scale"][1].get<double>(), 1.0 + 0.02 * sizeIncrease, 1e-3);
    EXPECT_EQ(dump["flags"]["GameIsOver"], false);
}

TEST_F(LevelProgram, ATapOnTheZombieGooDazesItAndBuzzes) {
    // The zombie goo of level 40 has walked less than half a unit from its start by then
    // (its explanation closes at frame 80, the level runs from frame 98).
    const std::string tap = R"([{"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
                                {"frame": 128, "touch": "began", "world": [0, 0.8]},
                                {"frame": 129, "touch": "ended", "world": [0, 0.8]}])";
    const auto tapped = play("Level40", tap, 158, "1");
    EXPECT_EQ(field(tapped, "Zombie", "ZombieGooBehavourScript", "isConfused"), true);
    EXPECT_EQ(tapped["vibrations"], nlohmann::json::array({50}));
    const auto untouched = play("Level40", kCloseOpeningPopUp, 158, "1");
    EXPECT_EQ(field(untouched, "Zombie", "ZombieGooBehavourScript", "isConfused"), false);
    EXPECT_TRUE(untouched["vibrations"].empty());
}

TEST_F(LevelProgram, ADragAcrossADrawingLevelLeavesAStrokeThatARockRestsOn) {
    // A flat stroke under the left dropper, drawn before its first rock falls (the level runs
    // from frame 98, once its explanation is closed).
    auto dump = play("Level46", R"([{"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
                                    {"frame": 158, "drag": {"from": [-5, -1], "to": [-2, -1], "frames": 15}, "space": "world"}])",
                     358, "1");
    const auto& stroke = object(dump, "DrawnTrail");
    ASSERT_FALSE(stroke.is_null());
    EXPECT_NEAR(stroke["position"][0].get<double>(), -2.0, 1e-3) << "the copy followed the drag to its end";
    EXPECT_NEAR(stroke["position"][1].get<double>(), -1.0, 1e-3);
    const auto& rock = object(dump, "FallingRock");
    ASSERT_FALSE(rock.is_null()) << "the left dropper has let a rock fall";
    EXPECT_NEAR(rock["position"][0].get<double>(), -3.5, 0.05) << "it came straight down";
    EXPECT_NEAR(rock["position"][1].get<double>(), -1.0 + 0.36, 0.05) << "and rests on the stroke";
}

// Advertisements through the game program, with the house ads of the shipped settings
// (every load fills after a second).
namespace {
int historyCount(const nlohmann::json& dump, const std::string& format, const std::string& event) {
    int n = 0;
    for (const auto& e : dump["ads"]["history"]) n += e["format"] == format && e["event"] == event;
    return n;
}
} // namespace

TEST_F(LevelProgram, SkippingLostLevelTwoByWatchingTheRewardedAdOpensTheNextLevel) {
    useFixedDropper();
    // Lose, press skip once the ad has loaded, let the countdown run out, close the ad.
    auto dump = play("Level2", R"([
        {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
        {"frame": 440, "click": "Canvas/GameOverPanel/Card/SkipLevel/SkipLevelButton"},
        {"frame": 800, "click": "Ads/Rewarded/CloseButton"}])",
                     840);
    EXPECT_EQ(dump["scene"]["name"], "LevelSelector");
    EXPECT_EQ(dump["store"][Data::isFinishedKey(3)], 1);
    EXPECT_EQ(dump["store"][Data::starsKey(3)], 0);
    EXPECT_EQ(dump["store"][Key::skiplevelcounter], 1);
    EXPECT_EQ(object(dump, "Canvas/SkipNotice")["activeSelf"], true) << "the map tells of the skip";
    EXPECT_EQ(historyCount(dump, "rewarded", "earnedReward"), 1);
    EXPECT_EQ(dump["ads"]["banners"][0]["unit"], "house-banner-menu") << "the map's own banner";
}

TEST_F(LevelProgram, SixRestartsFromTheGameOverPanelShowTheInterstitialOnce) {
    // Each round drags one goo onto another, so the level is lost at once, and tries again;
    // a round lasts 111 frames from one level load to the next.
    std::string rounds;
    for (int round = 0; round < 6; ++round) {
        const int start = round * 111;
        rounds += std::string(round ? "," : "") + R"({"frame": )" + std::to_string(start + 10) +
                  R"(, "drag": {"from": [-6.8, 0.6], "to": [-3.2, -2.0], "frames": 12}, "space": "world"},)" +
                  R"({"frame": )" + std::to_string(start + 80) + R"(, "click": "Canvas/GameOverPanel/Card/TryAgainButton"})";
    }
    auto shown = play("Level3", "[" + rounds + "]", 700);
    EXPECT_EQ(shown["ads"]["covering"], true) << "the sixth restart shows the interstitial";
    EXPECT_EQ(shown["ads"]["interstitials"][0]["state"], "showing");
    EXPECT_EQ(shown["store"][Key::gamesUntilTransionaladcounter], 0);
    EXPECT_EQ(shown["flags"]["GameIsOver"], true) << "the lost level waits under the ad";

    auto after = play("Level3", "[" + rounds + R"(, {"frame": 830, "click": "Ads/Interstitial/CloseButton"}])", 900);
    EXPECT_EQ(historyCount(after, "interstitial", "shown"), 1);
    EXPECT_EQ(historyCount(after, "interstitial", "closed"), 1);
    EXPECT_EQ(after["scene"]["name"], "Level3");
    EXPECT_EQ(after["flags"]["GameIsOver"], false) << "closing the ad lets the restart go on";
}

TEST_F(LevelProgram, PausingALevelShowsItsBannerTopRight) {
    auto dump = play("Level3", R"([{"frame": 70, "click": "Canvas/PauseButton"}])", 100);
    const auto& banner = dump["ads"]["banners"][0];
    EXPECT_EQ(banner["unit"], "house-banner-level");
    EXPECT_EQ(banner["shown"], true);
    EXPECT_EQ(banner["rect"], (nlohmann::json{1200.0, 540.0, 80.0, 180.0})) << "a sixteenth of the width by a quarter of the height";
}

bool overlaps(const nlohmann::json& a, const nlohmann::json& b) {
    const auto v = [](const nlohmann::json& r, int i) { return r[i].get<double>(); };
    return v(a, 0) < v(b, 0) + v(b, 2) && v(b, 0) < v(a, 0) + v(a, 2) && v(a, 1) < v(b, 1) + v(b, 3) &&
           v(b, 1) < v(a, 1) + v(a, 3);
}

TEST_F(LevelProgram, TheLevelBannerStaysOnScreenAndOffThePauseCardsButtonsAtEverySize) {
    const std::string pause = R"([{"frame": 70, "click": "Canvas/PauseButton"}])";
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{
             {1024, 768}, {1280, 720}, {1280, 1024}, {1920, 1080}, {2400, 1080}, {2560, 1600}, {3840, 2160}}) {
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        SCOPED_TRACE(size);
        const auto dump = game_program::play(dir_, arguments("Level3", 110, "") + " --size " + size, pause);
        const auto& banner = dump["ads"]["banners"][0];
        ASSERT_EQ(banner["shown"], true);
        const auto& rect = banner["rect"];
        EXPECT_GE(rect[0].get<double>(), 0.0);
        EXPECT_GE(rect[1].get<double>(), 0.0);
        EXPECT_LE(rect[0].get<double>() + rect[2].get<double>(), w);
        EXPECT_LE(rect[1].get<double>() + rect[3].get<double>(), h);
        int buttons = 0;
        for (const auto& o : dump["objects"]) {
            const std::string path = o["path"];
            if (!path.starts_with("Canvas/PauseMenu/") || !o.contains("bindings") || !o.contains("rect")) continue;
            if (o["bindings"].empty() || !o["activeInHierarchy"].get<bool>()) continue;
            ++buttons;
            EXPECT_FALSE(overlaps(rect, o["rect"])) << "the banner " << rect << " covers " << path << " " << o["rect"];
        }
        EXPECT_GT(buttons, 2) << "the pause card's buttons are on screen";
    }
}

TEST_F(LevelProgram, AScriptDecidesTheScriptedAdsOutcomes) {
    useFixedDropper();
    // The rewarded ad fails to load while the game-over panel shows; the interstitial loads.
    auto dump = game_program::play(dir_, arguments("Level2", 430, "") + settings(R"({"adProvider": "scripted"})"), R"([
        {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
        {"frame": 420, "ad": "failedToLoad", "format": "rewarded"},
        {"frame": 421, "ad": "loaded", "format": "interstitial"},
        {"frame": 422, "ad": "closed", "format": "interstitial"}])");
    const std::string skip = "Canvas/GameOverPanel/Card/SkipLevel/SkipLevelButton";
    EXPECT_EQ(object(dump, skip + "/Status")["text"], "Unavailable");
    EXPECT_EQ(object(dump, skip)["interactable"], false);
    EXPECT_EQ(dump["ads"]["interstitials"][0]["state"], "loaded");
    EXPECT_EQ(dump["ads"]["banners"][0]["state"], "loading") << "undecided loads wait";
    EXPECT_NE(std::find(dump["log"].begin(), dump["log"].end(),
                        "input script: frame 422: no scripted ad waits for that outcome"),
              dump["log"].end());
}

TEST_F(LevelProgram, AFillRateOfNoneFailsEveryHouseLoadAfterItsDelay) {
    useFixedDropper();
    // Level 2 is lost a little after five seconds; the loads end after seven.
    const std::string none = settings(R"({"adFillRate": 0, "adLoadDelay": 7})");
    const std::string close = R"([{"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"}])";
    const std::string skip = "Canvas/GameOverPanel/Card/SkipLevel/SkipLevelButton";
    auto waiting = game_program::play(dir_, arguments("Level2", 400, "") + none, close);
    EXPECT_EQ(waiting["ads"]["rewardedAds"][0]["state"], "loading");
    EXPECT_EQ(object(waiting, skip + "/Spinner")["activeSelf"], true) << "the skip button waits for the ad";
    auto failed = game_program::play(dir_, arguments("Level2", 450, "") + none, close);
    EXPECT_EQ(failed["ads"]["rewardedAds"][0]["state"], "failedToLoad");
    EXPECT_EQ(failed["ads"]["interstitials"][0]["state"], "failedToLoad");
    EXPECT_EQ(object(failed, skip + "/Status")["text"], "Unavailable");
    EXPECT_EQ(object(failed, skip)["interactable"], false);
}

TEST_F(LevelProgram, ASecondFingerTakesOverWhenTheFirstLiftsAndDragsAGoo) {
    // The first finger rests on empty ground; the second lands on the left goo; the first
    // lifts, so the second becomes the first touch: its first move on the goo grabs it and
    // the drag carries it.
    auto dump = play("Level1", R"([
        {"frame": 10, "touch": "began", "world": [0, 3]},
        {"frame": 20, "touch": "began", "world": [-4.5, -1.2], "finger": 1},
        {"frame": 30, "touch": "ended", "world": [0, 3]},
        {"frame": 32, "touch": "moved", "world": [-4.4, -1.1], "finger": 1},
        {"frame": 34, "touch": "moved", "world": [-3.5, 0.5], "finger": 1},
        {"frame": 36, "touch": "ended", "world": [-3.5, 0.5], "finger": 1}])",
                     40);
    const auto& position = object(dump, "GooLeft")["position"];
    EXPECT_NEAR(position[0].get<double>(), -3.5, 0.01);
    EXPECT_NEAR(position[1].get<double>(), 0.5, 0.01);
    EXPECT_EQ(field(dump, "Canvas", "GameMaster", "movesCounter"), 1) << "one grab";
}

TEST_F(LevelProgram, EveryGooAndDropperOfEveryLevelIsOnScreenAtFourByThree) {
    int levels = 0;
    for (const std::string& scene : game::HeadlessGame::levels(PLINKORA_ASSETS)) {
        ++levels;
        const auto dump = game_program::play(dir_, arguments(scene, 1, "") + " --size 1024x768", "[]");
        int pieces = 0;
        for (const auto& o : dump["objects"]) {
            // Goo of the player (also the draggable ammunition of the boss levels) and droppers.
            bool piece = o["tag"] == "Bubbles";
            for (const auto& c : o["components"])
                piece = piece || c["type"] == "Shooting" || c["type"] == "DragAndDrop" || c["type"] == "CantDragIt";
            if (!piece) continue;
            ++pieces;
            const auto r = o["rect"].get<std::array<float, 4>>();
            EXPECT_TRUE(r[0] >= 0.f && r[1] >= 0.f && r[0] + r[2] <= 1024.f && r[1] + r[3] <= 768.f)
                << scene << ": " << o["path"] << " at [" << r[0] << ", " << r[1] << ", " << r[2] << ", " << r[3] << "]";
        }
        EXPECT_GT(pieces, 0) << scene << " has goo";
    }
    EXPECT_GE(levels, 29);
}

TEST_F(LevelProgram, ThePauseMenuAndBothPanelsFitEveryLandscapeShape) {
    useFixedDropper();
    struct Panel {
        const char* scene;
        const char* events;
        int frames;
        const char* path;
    };
    const Panel panels[] = {
        {"Level3", R"([{"frame": 30, "click": "Canvas/PauseButton"}])", 90, "Canvas/PauseMenu"},
        {"Level1", "[]", 960, "Canvas/GameWinPanel"},
        {"Level2", R"([{"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"}])", 420,
         "Canvas/GameOverPanel"},
    };
    const std::tuple<const char*, int, int> shapes[] = {
        {"1024x768", 1024, 768}, {"1280x1024", 1280, 1024}, {"1280x720", 1280, 720}, {"2400x1080", 2400, 1080}};
    for (const auto& [size, width, height] : shapes) {
        for (const Panel& panel : panels) {
            const auto dump = game_program::play(
                dir_, arguments(panel.scene, panel.frames, "") + " --size " + size, panel.events);
            ASSERT_TRUE(object(dump, panel.path)["activeSelf"].get<bool>()) << panel.path << " at " << size;
            for (const std::string& off : game_program::controlsOffScreen(dump, panel.path, width, height))
                ADD_FAILURE() << off << " is off the " << size << " screen";
        }
    }
}
