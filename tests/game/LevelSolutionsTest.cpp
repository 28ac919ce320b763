// Every level through the game program: doing nothing loses it (the warm-up, level 1, is
// won that way), and each stored line of the level bot is checked on its own: a person's
// hand can play it, replayed on its seed it wins with three stars, no goo of it rests under
// the interface, and the seed-1 line cut at half the clock loses, so the level is played to
// its end. A designer who changes a level runs plinkora-bot again to refresh its lines.
#include "support/GameProgram.hpp"
#include "support/InterfaceRests.hpp"

#include "engine/inspect/InputScript.hpp"
#include "engine/inspect/LineLimits.hpp"
#include "game/HeadlessGame.hpp"
#include "game/level/Data.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const fs::path kAssets = PLINKORA_ASSETS;
// Room after the clock for the outcome panel to open.
constexpr int kExtraSeconds = 4;
constexpr int kFramesPerSecond = 60;
// More than any level's clock and its opening pop-ups.
constexpr int kLongestClock = 120;

// What a level still awaiting its rework falls short of. The test expects exactly that
// shortfall, so a level leaves the list as soon as its rework makes it pass.
enum Shortfall : unsigned {
    kNoThreeStarLine = 1u << 0, // some seed has no line within a person's limits that wins with three stars
    kWonByHalfALine = 1u << 1,  // the seed-1 line cut at half the clock still wins
    kRestsUnderTheInterface = 1u << 2, // a stored line parks a goo under the clock, a label, the pause button or the banner
};
const std::map<int, unsigned> kAwaitingRework = {};

unsigned shortfallOf(int level) {
    const auto it = kAwaitingRework.find(level);
    return it == kAwaitingRework.end() ? 0u : it->second;
}

// The numbers of every level scene there is, in map order.
std::vector<int> levelsThatExist() {
    std::vector<int> levels;
    for (const std::string& scene : game::HeadlessGame::levels(kAssets.string()))
        levels.push_back(std::stoi(scene.substr(5)));
    return levels;
}

// The level's clock as its scene sets it on the level canvas.
int clockSeconds(const std::string& scene) {
    std::ifstream in(kAssets / "scenes" / (scene + ".json"));
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& object : doc["objects"])
        if (object.value("prefab", "") == "LevelCanvas")
            return static_cast<int>(object["set"]["GameMaster"].value("timer", 30.0));
    return 30;
}

// The level bot's line for a seed.
fs::path storedLine(const std::string& scene, int seed) {
    const fs::path line = kAssets / "solutions" / (scene + "." + std::to_string(seed) + ".json");
    return fs::exists(line) ? line : fs::path();
}

nlohmann::json readLine(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

bool beginsATouch(const nlohmann::json& event) {
    return event.contains("drag") || event.contains("click") || event.value("touch", "") == "began" ||
           event.value("mouse", "") == "down";
}

// The line cut at half the level's clock: no touch begins after it; one that began before
// goes on to its lift. The clock stands still while the opening pop-ups show, so it starts
// on the frame of the last tap that closes one before play.
nlohmann::json cutAtHalfTheClock(const nlohmann::json& line, int clock) {
    long clockStarts = 0;
    for (const auto& event : line["events"]) {
        if (!event.contains("click")) break;
        clockStarts = event["frame"].get<long>() + 1;
    }
    const long cut = clockStarts + clock * kFramesPerSecond / 2;
    nlohmann::json events = nlohmann::json::array();
    for (const auto& event : line["events"]) {
        if (beginsATouch(event) && event["frame"].get<long>() > cut) break;
        events.push_back(event);
    }
    return {{"events", events}};
}

const nlohmann::json& gameMaster(const nlohmann::json& dump) {
    for (const auto& c : game_program::object(dump, "Canvas")["components"])
        if (c["type"] == "GameMaster") return c["fields"];
    static const nlohmann::json none;
    return none;
}

bool shown(const nlohmann::json& dump, const std::string& panel) {
    return game_program::object(dump, "Canvas/" + panel)["activeSelf"] == true;
}

class EveryLevel : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { dir_ = game_program::scratchFolder("plinkora-lines-"); }
    void TearDown() override { fs::remove_all(dir_); }

    std::string scene() const { return "Level" + std::to_string(GetParam()); }
    std::string seeded(int seed) const { return "--scene " + scene() + " --seed " + std::to_string(seed); }
    std::string toTheEnd(int seed) const {
        return seeded(seed) + " --frames " + std::to_string((clockSeconds(scene()) + kExtraSeconds) * kFramesPerSecond);
    }

    fs::path dir_;
};
} // namespace

TEST_P(EveryLevel, DoingNothingButClosingItsOpeningPopUpLosesItExceptTheWarmUp) {
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto dump = game_program::play(dir_, toTheEnd(seed), R"([
            {"frame": 80, "click": "TutorialCanvas/TutorialPopUp/Card/CloseButton"},
            {"frame": 84, "click": "RateCanvas/RateUsPopUp/Card/LaterButton"}])");
        if (GetParam() == 1) {
            EXPECT_TRUE(shown(dump, "GameWinPanel")) << "the warm-up is won by waiting";
        } else {
            EXPECT_TRUE(shown(dump, "GameOverPanel")) << "doing nothing loses";
            EXPECT_FALSE(shown(dump, "GameWinPanel"));
        }
    }
}

TEST_P(EveryLevel, ItsStoredLinesAreWithinAHandsLimits) {
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const fs::path line = storedLine(scene(), seed);
        ASSERT_FALSE(line.empty()) << "no stored line: run plinkora-bot " << scene();
        const auto broken = eng::LineLimits().firstBreak(eng::InputScript::load(line.string()));
        EXPECT_FALSE(broken) << line << ": " << broken->describe();
    }
}

TEST_P(EveryLevel, ItsStoredLineOnEachSeedWinsWithThreeStars) {
    const std::string stars = game::Data::starsKey(GetParam() + 1);
    int threeStarSeeds = 0;
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const fs::path line = storedLine(scene(), seed);
        ASSERT_FALSE(line.empty()) << "no stored line: run plinkora-bot " << scene();
        // The script alone decides how long the run lasts: it plays the level to its end.
        auto dump = game_program::run(dir_, seeded(seed), line);
        const bool threeStars = shown(dump, "GameWinPanel") && dump["store"][stars] == 3 &&
                                gameMaster(dump)["movesCounter"] <= gameMaster(dump)["threeStarMoves"];
        if (!(shortfallOf(GetParam()) & kNoThreeStarLine)) {
            EXPECT_TRUE(threeStars) << line << " no longer wins with three stars: run plinkora-bot " << scene();
        }
        threeStarSeeds += threeStars;
    }
    if (shortfallOf(GetParam()) & kNoThreeStarLine) {
        EXPECT_LT(threeStarSeeds, 3) << scene() << " wins with three stars on every seed: take it off the rework list";
    }
}

TEST_P(EveryLevel, ItsSeedOneLineCutAtHalfTheClockLoses) {
    if (GetParam() == 1) GTEST_SKIP() << "the warm-up is won by waiting";
    const fs::path line = storedLine(scene(), 1);
    ASSERT_FALSE(line.empty()) << "no stored line: run plinkora-bot " << scene();
    const nlohmann::json cut = cutAtHalfTheClock(readLine(line), clockSeconds(scene()));
    std::ofstream(dir_ / "cut.json") << cut.dump();
    auto dump = game_program::run(dir_, toTheEnd(1), dir_ / "cut.json");
    const bool won = shown(dump, "GameWinPanel");
    if (shortfallOf(GetParam()) & kWonByHalfALine) {
        EXPECT_TRUE(won) << scene() << " is lost when cut at half the clock: take it off the rework list";
    } else {
        EXPECT_FALSE(won) << line << " cut at half the clock still wins: the level is decided early";
    }
}

TEST_P(EveryLevel, ItsStoredLinesLeaveNoGooRestingUnderTheInterface) {
    int seedsWithARest = 0;
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const fs::path line = storedLine(scene(), seed);
        ASSERT_FALSE(line.empty()) << "no stored line: run plinkora-bot " << scene();
        game::HeadlessGame::Setup setup;
        setup.folders = {kAssets.string(), PLINKORA_GENERATED};
        setup.seed = static_cast<std::uint32_t>(seed);
        game::HeadlessGame game(std::move(setup));
        game.load(scene());
        game.play(eng::InputScript::load(line.string()));
        game.step();
        InterfaceRests rests(game.engine());
        const long lastFrame = (kLongestClock + kExtraSeconds) * kFramesPerSecond;
        while (!game.result().won && !game.result().lost && game.frame() < lastFrame) {
            rests.watch(game.frame());
            game.step();
        }
        if (!(shortfallOf(GetParam()) & kRestsUnderTheInterface)) {
            EXPECT_FALSE(rests.firstRest()) << line << ": " << *rests.firstRest();
        }
        seedsWithARest += rests.firstRest().has_value();
    }
    if (shortfallOf(GetParam()) & kRestsUnderTheInterface) {
        EXPECT_GT(seedsWithARest, 0) << scene() << " rests no goo under the interface: take it off the rework list";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(levelsThatExist()),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });
