#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace eng {

// A command line that cannot be used; the message is one line for stderr.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// What the player or a test asked for on the command line. Empty texts mean "not given".
struct Options {
    // A larger screen would only make a run slow and its picture huge (4096x4096 is 64 MiB).
    static constexpr int kMaxScreenSide = 4096;
    std::string scene; // a name or a build index; empty: build index 0
    std::string storePath;
    std::string settingsPath;
    std::optional<std::uint32_t> seed;
    bool headless = false;
    bool network = false; // a headless run talks to the real network
    std::optional<long> frames;
    float dt = 1.f / 60.f; // frame time of a headless run
    int width = 1280;
    int height = 720;
    std::string inputPath;
    std::string screenshotPath;
    std::string dumpPath;
    std::string logPath;
    std::string assetsDir;
    bool help = false;
};

// Reads the game's command line: `--name value` or `--name=value` for each option.
class CommandLine {
public:
    // Throws UsageError on an unknown option, a missing value or a value of the wrong form.
    static Options parse(int argc, char** argv);
    // The text that --help prints.
    static std::string usage();
};

} // namespace eng
