// The level checker as a designer runs it: a misspelt choice or an unknown key in a
// record is listed with its file and JSON path, not taken for a default.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// An exitCode of -1 means that the checker could not be started or did not exit normally, so it
// can't pass for the 0 or 1 that the tests expect.
struct Checked {
    int exitCode = -1;
    std::string output;
};

Checked check(const std::string& assets, const std::string& option = "") {
    // The program and the folder are quoted for the shell, so spaces in them do no harm. The
    // option is passed as it stands, and an empty one adds no argument.
    const std::string command = std::string("'") + PLINKORA_CHECKER + "' --assets '" + assets + "' " + option;
    Checked out;
    // Reads standard output only: anything the checker wrote to standard error would not reach
    // `output`, and the tests would not find it.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out.output += buffer;
    // pclose() waits for the checker and returns a wait status, not the exit code. The code may be
    // taken from it only if the program exited by itself, hence the test on the next line.
    const int status = pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

TEST(LevelChecker, RejectsEveryTypoWithFileAndJsonPath) {
    const std::string assets = std::string(PLINKORA_TESTS_DIR) + "/game/fixtures/typos";
    const Checked result = check(assets);
    EXPECT_EQ(result.exitCode, 1) << result.output;
    const struct {
        const char* typo;
        std::string line;
    } cases[] = {
        {"a body type", "/scenes/body_type.json: objects[0].components[0].bodyType: expected one of \"dynamic\" "
                        "\"kinematic\" \"static\", got \"dynamc\""},
        {"a text's alignment", "/scenes/text_alignment.json: objects[0].components[0].alignment: expected one of "
                               "\"left\" \"center\" \"right\", got \"centre\""},
        {"a world label's alignment", "/scenes/label_alignment.json: objects[0].components[0].alignment: expected "
                                      "one of \"left\" \"center\" \"right\", got \"centre\""},
        {"a key of a challenge record",
         "/scenes/challenge_record.json: objects[0].components[0].achivment.descripton: expected a field of "
         "Achivment (id, description, stars, status, progression), got \"descripton\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typo);
        // The assets folder in front and the line break behind pin the message to its file and its
        // end, so extra words after it would fail too.
        EXPECT_NE(result.output.find(assets + c.line + "\n"), std::string::npos) << result.output;
    }
    // The total belongs to the fixture folder as a whole: a new faulty scene there changes this
    // number as well as needing its own case.
    EXPECT_NE(result.output.find("4 problem(s)"), std::string::npos) << result.output;
}

// Returns the file with its line breaks unchanged, so layouts can be compared exactly. A file that
// can't be opened gives an empty text.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LevelChecker, FormatWritesTheOneLayoutOnceAndTheSceneStillLoads) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::temp_directory_path() / "plinkora-layout-check";
    // A run that was cut short may have left the folder behind, and the copy below fails on files
    // that already exist.
    fs::remove_all(assets);
    // Formatting rewrites the files in place, so it works on a copy and the fixture stays messy
    // for the next run.
    fs::copy(std::string(PLINKORA_TESTS_DIR) + "/game/fixtures/layout", assets, fs::copy_options::recursive);
    const fs::path scene = assets / "scenes" / "messy.json";

    const Checked first = check(assets.string(), "--format");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("formatted " + scene.string() + "\n"), std::string::npos) << first.output;
    // Arrays of numbers stay on one line while objects and lists of objects are broken up. The
    // text ends with a line break after the last brace, so the file must too.
    EXPECT_EQ(contents(scene), R"({
  "objects": [
    {
      "name": "Camera",
      "tag": "MainCamera",
      "position": [0, 0, -10],
      "components": [
        {
          "type": "Camera",
          "orthographicSize": 5
        }
      ]
    },
    {
      "name": "Goo",
      "position": [-4.5, 1.25],
      "children": [],
      "components": [
        {
          "type": "SpriteRenderer",
          "sprite": null,
          "color": "#ffcc00"
        }
      ]
    }
  ]
}
)");

    const Checked again = check(assets.string(), "--format");
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(again.output.find("formatted"), std::string::npos) << "a file in the layout stays as it is";
    fs::remove_all(assets);
}

TEST(LevelChecker, ReadsTheSettingsAndRefusesASceneListedTwice) {
    namespace fs = std::filesystem;
    // The process number keeps test programs running at the same time out of each other's folder.
    const fs::path assets = fs::temp_directory_path() / ("plinkora-settings-check-" + std::to_string(getpid()));
    fs::remove_all(assets);
    fs::copy(std::string(PLINKORA_TESTS_DIR) + "/game/fixtures/layout", assets, fs::copy_options::recursive);
    std::ofstream(assets / "settings.json") << R"({"leaderboardUrl": ["http://a", "http://b"]})";
    // "messy" is at index 0 and again at 2. The error names scenes[2], the repeat, as the index
    // counts from zero.
    std::ofstream(assets / "build_settings.json") << R"({"scenes": ["messy", "Level1", "messy"]})";
    const Checked result = check(assets.string());
    EXPECT_EQ(result.exitCode, 1) << result.output;
    for (const std::string& line :
         {assets.string() + "/settings.json: leaderboardUrl: expected a text or a number, got [\"http://a\",\"http://b\"]",
          assets.string() + "/build_settings.json: scenes[2]: \"messy\" is listed twice"})
        EXPECT_NE(result.output.find(line + "\n"), std::string::npos) << result.output;
    // With the file gone, the checker must report the absence instead of going on with defaults.
    fs::remove(assets / "settings.json");
    EXPECT_NE(check(assets.string()).output.find("/settings.json: cannot be read"), std::string::npos);
    fs::remove_all(assets);
}

TEST(LevelChecker, ListsMissingBuildScenesAMissingMainMixerAndLinksThatLoop) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::temp_directory_path() / ("plinkora-links-check-" + std::to_string(getpid()));
    fs::remove_all(assets);
    fs::copy(std::string(PLINKORA_TESTS_DIR) + "/game/fixtures/layout", assets, fs::copy_options::recursive);
    EXPECT_EQ(check(assets.string()).exitCode, 0) << "the fixture is clean";
    std::ofstream(assets / "build_settings.json") << R"({"scenes": ["MainMenu", "messy", "Gone"]})";
    fs::remove(assets / "mixers" / "MainMixer.json");
    fs::create_directories(assets / "prefabs");
    fs::create_symlink("Loop.json", assets / "prefabs" / "Loop.json");
    const Checked result = check(assets.string());
    EXPECT_EQ(result.exitCode, 1) << result.output;
    for (const std::string& line :
         {assets.string() + "/build_settings.json: scenes[0]: \"MainMenu\" has no readable scene file",
          assets.string() + "/build_settings.json: scenes[2]: \"Gone\" has no readable scene file",
          assets.string() + "/mixers/MainMixer.json: missing; every sound of the game plays through this mixer",
          (assets / "prefabs" / "Loop.json").string() + ": a link that loops (Too many levels of symbolic links)"})
        EXPECT_NE(result.output.find(line + "\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("4 problem(s)"), std::string::npos) << result.output;

    // An assets folder that is a link to itself is a bad argument: exit 2 and one line.
    const fs::path self = assets / "self";
    fs::create_symlink("self", self);
    const std::string command = std::string("'") + PLINKORA_CHECKER + "' --assets '" + self.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 2) << output;
    EXPECT_EQ(output, "plinkora-check: --assets: \"" + self.string() + "\" is not a folder (Too many levels of symbolic links)\n");
    fs::remove_all(assets);
}

} // namespace
