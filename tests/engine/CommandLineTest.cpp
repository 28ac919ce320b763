// The game's program as outside tools run it: exit codes, the one-line messages, and what
// a headless run writes.
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one run of the game left behind. An exitCode of -1 means the process did not end by a
// normal exit, so it can never match an expected code of 0 or 2.
struct Outcome {
    int exitCode = -1;
    std::vector<std::string> errLines;
};

// Makes the shell take the text as one literal word, so spaces, brackets and `"` pass through
// unchanged. An empty string becomes '', which still reaches the game as an argument; the cases
// with an empty --scene or --store value depend on that. The text itself must hold no single
// quote, as that would end the quoting early.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

// A file that cannot be opened gives an empty list, the same as an empty file. Blank lines count
// as entries, so a test for exactly one line also notices a stray empty one.
std::vector<std::string> lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class GameProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = game_program::scratchFolder("plinkora-cli-");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the game with `args`; `env` is put before it (`env -u DISPLAY ...`).
    Outcome run(const std::vector<std::string>& args, const std::string& env = "") const {
        std::string command = "env " + env + " timeout 120 " + quoted(PLINKORA_BINARY);
        for (const auto& a : args) command += " " + quoted(a);
        command += " >" + quoted((dir_ / "out.txt").string()) + " 2>" + quoted((dir_ / "err.txt").string());
        int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, lines(dir_ / "err.txt")};
    }

    // With no content this only builds a path and creates nothing, which is how tests name the
    // files that the game itself has to write.
    std::string file(const std::string& name, const std::string& content = "") const {
        fs::path p = dir_ / name;
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the game is started.
        if (!content.empty()) std::ofstream(p) << content;
        return p.string();
    }

    // Exists from SetUp to TearDown; paths handed out by file() are of no use after that.
    fs::path dir_;
};

// Holds the small asset set for the case whose scene has a bad field; the other cases run on the
// game's default assets.
std::string fixtures() { return std::string(PLINKORA_TESTS_DIR) + "/engine/fixtures/app"; }

// Every case starts a new process and must be refused with a single line, so that a calling tool
// can show stderr as it is. The expected texts are fragments, which leaves the wording around them
// free to change.
TEST_F(GameProgram, BadArgumentsAndBadDataEndWithExitTwoAndOneLine) {
    // Everything in this event is well formed except the touch value "hover", so the message has
    // to point at events[0].touch and list the accepted words.
    const std::string script = file("script.json", R"({"events": [{"frame": 3, "touch": "hover", "world": [0, 0]}]})");
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases{
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--headless", "--frames", "many"}, "--frames expects a whole number"},
        {{"--headless", "--size", "1280x"}, "--size expects WIDTHxHEIGHT"},
        {{"--headless", "--dt", "0"}, "--dt expects a positive number"},
        {{"--headless", "--scene"}, "--scene needs a value"},
        {{"--headless", "--network=yes"}, "--network takes no value"},
        {{"--headless", "--scene", "NoSuchScene"}, "no scene \"NoSuchScene\"; the scenes are 0 MainMenu, 1 LevelSelector, 2 Level1"},
        {{"--headless", "--scene", "99"}, "no scene \"99\"; the scenes are 0 MainMenu"},
        {{"--headless", "--settings", "/nonexistent/settings.json"}, "/nonexistent/settings.json: cannot be read"},
        {{"--headless", "--input", script}, "script.json: events[0].touch: expected began, moved"},
        {{"--headless", "--assets", fixtures(), "--scene", "app_bad_field"},
         "app_bad_field.json: objects[0].components[0].size: expected [x, y], got \"large\""},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.args);
        // Labels a failure with the first two arguments, such as "--headless --dt". The "--bogus"
        // case has just one, hence the size check.
        std::string shown = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(r.exitCode, 2) << shown;
        // Has to be an ASSERT, since the next line reads errLines[0]. It also ends the test at the
        // first case with a wrong line count.
        ASSERT_EQ(r.errLines.size(), 1u) << shown;
        EXPECT_NE(r.errLines[0].find(c.says), std::string::npos) << r.errLines[0];
    }
}

TEST_F(GameProgram, UnboundedInputsAndUnnoticedFailuresEndWithExitTwoAndAClosingLine) {
    const auto script = [this](const std::string& name, const std::string& event) {
        return file(name, R"({"events": [)" + event + "]}");
    };
    const std::string drag = R"({"frame": 1, "drag": {"from": [0, 0], "to": [1, 1], "frames": )";
    // A store path that names no ordinary file (a device, a pipe, a folder) is refused,
    // never opened, read or moved aside.
    const std::string fifo = (dir_ / "store.fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases{
        {{"--headless", "--screenshot", "/dev/full"}, "--screenshot: cannot write \"/dev/full\""},
        {{"--headless", "--dump", "/dev/full"}, "--dump: cannot write \"/dev/full\""},
        {{"--headless", "--log", "/dev/full"}, "--log: cannot write \"/dev/full\""},
        {{"--headless", "--dt", "inf"}, "--dt expects a positive number of seconds, got \"inf\""},
        {{"--headless", "--store", dir_.string()}, "--store: \"" + dir_.string() + "\" is not a file"},
        {{"--headless", "--store", fifo}, "--store: \"" + fifo + "\" is not a file"},
        {{"--headless", "--scene", ""}, "--scene expects a scene name or build index, got \"\""},
        {{"--headless", "--store", ""}, "--store expects a file path, got \"\""},
        {{"--headless", "--scene", "99999999999999999999"}, "no scene \"99999999999999999999\"; the scenes are 0 MainMenu"},
        {{"--headless", "--size", "20000x20000"}, "--size expects WIDTHxHEIGHT in pixels, like 1280x720, each from 1 to 4096"},
        {{"--headless", "--size", "4097x720"}, "each from 1 to 4096, got \"4097x720\""},
        {{"--headless", "--input", "/dev/zero"}, "/dev/zero: larger than 16 MiB"},
        {{"--headless", "--input", script("long.json", drag + "2000000000}}")},
         "long.json: events[0].drag.frames: expected a whole number of frames from 1 to 3600, got 2000000000"},
        {{"--headless", "--input", script("wrap.json", drag + "4294967301}}")}, "wrap.json: events[0].drag.frames: expected"},
        {{"--headless", "--input", script("late.json", R"({"frame": 215000, "drag": {"from": [0, 0], "to": [1, 1], "frames": 3600}})")},
         "late.json: events[0].drag.frames: expected a drag that ends by frame 216000"},
        {{"--headless", "--input", script("far.json", R"({"frame": 100000000000, "type": "x"})")},
         "far.json: events[0].frame: expected a whole number of frames from 0 to 216000, got 100000000000"},
        {{"--headless", "--input", script("huge.json", R"({"frame": 1e999, "type": "x"})")},
         "huge.json: events[0].frame: not a usable number"},
        {{"--headless", "--input", script("deep.json", std::string(50000, '['))}, "deep.json: events[0]"},
    };
    for (const Case& c : cases) {
        Outcome r = run(c.args);
        const std::string shown = c.args[1] + " " + c.args[2];
        EXPECT_EQ(r.exitCode, 2) << shown;
        // A run that fails at its end has logged its frames before the closing line.
        ASSERT_FALSE(r.errLines.empty()) << shown;
        EXPECT_NE(r.errLines.back().find(c.says), std::string::npos) << r.errLines.back().substr(0, 300);
    }
}

// Help was asked for, so it is a success: exit code 0, with the text on stdout instead of stderr.
TEST_F(GameProgram, HelpListsTheFlagsAndTheExitCodes) {
    Outcome r = run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    std::string text;
    // Joins the lines so that one search covers the whole text, wherever a phrase stands.
    for (const std::string& line : lines(dir_ / "out.txt")) text += line + "\n";
    for (const char* says : {"--scene NAME|INDEX", "--input FILE", "--dump FILE", "exit codes: 0 a normal end", "2 bad arguments",
                             "1 any other failure"})
        EXPECT_NE(text.find(says), std::string::npos) << says;
}

TEST_F(GameProgram, WithoutADisplayItSaysSoAndPointsAtHeadless) {
    // SDL_VIDEODRIVER is removed along with the display variables, because a driver forced there
    // could let SDL start without a display and the message would not appear.
    Outcome r = run({"--scene", "MainMenu", "--frames", "1"}, "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.exitCode, 2);
    ASSERT_EQ(r.errLines.size(), 1u);
    EXPECT_NE(r.errLines[0].find("no display"), std::string::npos) << r.errLines[0];
    EXPECT_NE(r.errLines[0].find("--headless"), std::string::npos) << r.errLines[0];
}

// The width and height of a PNG, from its header chunk.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // 24 bytes are enough: an 8-byte signature, the length and type of the header chunk, then
    // width at 16 and height at 20. Zeroed first, so a missing or short file fails the check below
    // instead of comparing leftover memory.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores numbers with the highest byte first: 00 00 03 C0 is 3 * 256 + 192 = 960. Each
    // byte is widened before the shift, since a byte of 128 or more moved up by 24 would overflow
    // a signed int.
    auto big = [&](int at) {
        return std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
               std::uint32_t(header[at + 2]) << 8 | std::uint32_t(header[at + 3]);
    };
    // The signature begins with a byte that is not text, so the letters start at offset 1.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header) + 1, 3), "PNG");
    return {big(16), big(20)};
}

// parse throws on a missing, empty or malformed file, which fails the test that called it.
nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// The result points into `dump`, so the dump must outlive it. It is null when no object has that
// path, so callers assert on it before they dereference. The dump must have an "objects" array,
// because a const json cannot add a missing key.
const nlohmann::json* objectAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

TEST_F(GameProgram, AHeadlessRunWritesTheScreenshotAndTheDumpAndLeavesThePlayersStoreAlone) {
    const std::string png = file("shot.png"), dump = file("dump.json");
    // Only named here, never created, so if it exists at the end the game must have made it.
    const fs::path home = dir_ / "home";
    // Both variables point into the test directory, so a store written by mistake would land there
    // and not in the real home of whoever runs the tests.
    Outcome r = run({"--headless", "--scene", "Level1", "--frames", "120", "--size", "960x540", "--screenshot", png,
                     "--dump", dump},
                    "HOME=" + quoted(home.string()) + " XDG_DATA_HOME=" + quoted((home / "data").string()));
    // The output files are read next, so stop here on failure and show the game's own first
    // message.
    ASSERT_EQ(r.exitCode, 0) << (r.errLines.empty() ? "" : r.errLines[0]);

    EXPECT_EQ(pngSize(png), (std::pair<std::uint32_t, std::uint32_t>{960, 540}));
    nlohmann::json state = readJson(dump);
    EXPECT_EQ(state["frame"], 120);
    EXPECT_EQ(state["scene"]["name"], "Level1");
    EXPECT_EQ(state["scene"]["buildIndex"], 2);
    EXPECT_TRUE(state["store"].is_object());
    EXPECT_TRUE(state["flags"].contains("GameIsOver") && state["flags"].contains("GameIsPaused"));
    ASSERT_NE(objectAt(state, "Main Camera"), nullptr);
    ASSERT_NE(objectAt(state, "GooLeft"), nullptr);
    EXPECT_EQ((*objectAt(state, "GooLeft"))["sprite"], "goo_green");
    EXPECT_FALSE(fs::exists(home)) << "a headless run must not create the player's store";
}

TEST_F(GameProgram, APortraitScreenShowsTheLandscapeGameLetterboxed) {
    const std::string png = file("shot.png"), dump = file("dump.json");
    Outcome r = run({"--headless", "--scene", "MainMenu", "--frames", "30", "--size", "720x1280", "--screenshot", png,
                     "--dump", dump});
    ASSERT_EQ(r.exitCode, 0) << (r.errLines.empty() ? "" : r.errLines[0]);
    EXPECT_EQ(pngSize(png), (std::pair<std::uint32_t, std::uint32_t>{720, 1280})) << "the picture is the whole window";
    nlohmann::json state = readJson(dump);
    ASSERT_NE(objectAt(state, "Canvas"), nullptr);
    // 720 pixels of width at 16:9 give a height of 720 * 9 / 16 = 405. The rectangle starts at 0,
    // 0 although the window is 1280 high, so it is measured from the corner of the band and not of
    // the window.
    EXPECT_EQ((*objectAt(state, "Canvas"))["rect"], nlohmann::json::parse("[0.0, 0.0, 720.0, 405.0]"))
        << "the game's screen is the 16:9 band";
}

// The script uses world space, so the end point of the drag can be compared directly with the
// position in the dump, give or take 0.05 units.
TEST_F(GameProgram, AnInputScriptDragMovesTheDraggedGoo) {
    const std::string dump = file("dump.json");
    const std::string script = file("drag.json", R"({"events": [
        {"frame": 5, "drag": {"from": [-4.5, -1.2], "to": [-3.5, 0.5], "frames": 20}, "space": "world"}]})");
    Outcome r = run({"--headless", "--scene", "Level1", "--input", script, "--dump", dump});
    ASSERT_EQ(r.exitCode, 0) << (r.errLines.empty() ? "" : r.errLines[0]);
    nlohmann::json state = readJson(dump);
    const nlohmann::json* goo = objectAt(state, "GooLeft");
    ASSERT_NE(goo, nullptr);
    EXPECT_NEAR((*goo)["position"][0].get<float>(), -3.5f, 0.05f);
    EXPECT_NEAR((*goo)["position"][1].get<float>(), 0.5f, 0.05f);
    // The drag starts at frame 5 and takes 20 frames, so a run that stopped before frame 25 would
    // have cut it short.
    EXPECT_EQ(state["frame"], 28) << "without --frames the run lasts until the script is done";
}

} // namespace
