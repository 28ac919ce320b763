// Mutated copies of the real asset files and of input scripts, fed to the game program and
// to the level checker: neither may crash, hang or run out of memory, and a file they
// refuse is named in their message. Each run draws a new seed (shown on failure);
// PLINKORA_FUZZ_SEED=N repeats a run and PLINKORA_FUZZ_CASES=N changes its size.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = PLINKORA_ASSETS;
// Each program run may take this long and this much memory before it counts as a hang or
// a runaway.
constexpr int kSecondsPerRun = 20;
constexpr long kMemoryKiB = 2L << 20;

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> jsonFilesIn(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Changes a JSON text the ways a damaged disc, a careless edit or a hostile hand would.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    std::string mutate(std::string text, const std::vector<std::string>& names) {
        const int changes = 1 + pick(3);
        for (int i = 0; i < changes && !text.empty(); ++i) text = once(std::move(text), names);
        return text;
    }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    std::uint32_t next() { return static_cast<std::uint32_t>(random_()); }

private:
    std::string once(std::string text, const std::vector<std::string>& names) {
        switch (pick(9)) {
        case 0: return text.substr(0, static_cast<size_t>(pick(static_cast<int>(text.size()))));
        case 1:
            for (int k = 1 + pick(8); k > 0; --k) text[static_cast<size_t>(pick(static_cast<int>(text.size())))] = char(next());
            return text;
        case 2: {
            // Beyond a float, at a float's edge, beyond any sane place, size or force, and below zero.
            static const char* const odd[] = {"1e999", "-1e999", "4294967301", "99999999999999999999", "-2147483649",
                                              "2147483647", "-1",      "0",          "1e38",  "3.4e39",
                                              "1e-320",     "3.5e38",  "-3.5e38",   "1e300", "-1e300",
                                              "3.4e38",     "-3.4e38", "100000",    "-0.5"};
            return replaceOne(text, number, odd[pick(std::size(odd))]);
        }
        case 3: {
            const int depth = std::vector<int>{20, 120, 5000, 60000}[static_cast<size_t>(pick(4))];
            return replaceOne(text, number, std::string(size_t(depth), '[') + "1" + std::string(size_t(depth), ']'));
        }
        case 4: {
            static const std::string odd[] = {"\"\"", "\"\xff\xfe\"", "\"" + std::string(100000, 'x') + "\"", "7",
                                              "null", "[]", "{}", "\"../../../etc/passwd\""};
            return replaceOne(text, string, odd[pick(std::size(odd))]);
        }
        case 5: return replaceOne(text, string, "\"" + names[static_cast<size_t>(pick(static_cast<int>(names.size())))] + "\"");
        case 6: {
            const size_t at = text.find('\n', static_cast<size_t>(pick(static_cast<int>(text.size()))));
            const size_t end = at == std::string::npos ? at : text.find('\n', at + 1);
            if (at == std::string::npos || end == std::string::npos) return text;
            const std::string line = text.substr(at, end - at);
            return pick(2) ? text.erase(at, end - at) : text.insert(at, line);
        }
        case 7: {
            // One component or object copied many times over: work without bound per object.
            const size_t at = text.find("{\"type\"", static_cast<size_t>(pick(static_cast<int>(text.size()))));
            const size_t end = at == std::string::npos ? at : text.find('}', at);
            if (end == std::string::npos) return text;
            const std::string one = text.substr(at, end + 1 - at) + ",";
            std::string many;
            for (int k = 0, times = std::vector<int>{40, 400, 4000}[static_cast<size_t>(pick(3))]; k < times; ++k) many += one;
            return text.insert(at, many);
        }
        default: {
            // A value repeated many times over: a long list where one was.
            const size_t at = text.find('[', static_cast<size_t>(pick(static_cast<int>(text.size()))));
            if (at == std::string::npos) return text;
            std::string many;
            for (int k = 0; k < 2000; ++k) many += "{},";
            return text.insert(at + 1, many);
        }
        }
    }

    enum Token { number, string };

    // Where the numbers or the strings of the text are (a scan, not a regex: a mutated text
    // may hold a string of 100,000 characters).
    static std::vector<std::pair<size_t, size_t>> tokens(const std::string& text, Token kind) {
        std::vector<std::pair<size_t, size_t>> found;
        for (size_t i = 0; i < text.size();) {
            if (text[i] == '"') {
                size_t end = i + 1;
                while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
                end = std::min(end + 1, text.size());
                if (kind == string) found.emplace_back(i, end - i);
                i = end;
            } else if (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '-') {
                size_t end = i + 1;
                while (end < text.size() && std::strchr("0123456789.eE+-", text[end])) ++end;
                if (kind == number) found.emplace_back(i, end - i);
                i = end;
            } else {
                ++i;
            }
        }
        return found;
    }

    std::string replaceOne(const std::string& text, Token kind, const std::string& with) {
        const auto found = tokens(text, kind);
        if (found.empty()) return text;
        const auto [at, length] = found[static_cast<size_t>(pick(static_cast<int>(found.size())))];
        return text.substr(0, at) + with + text.substr(at + length);
    }

    std::mt19937 random_;
};

struct Outcome {
    int exitCode = -1; // -1: killed by a signal (a crash or the time limit)
    bool timedOut = false;
    std::string output;
};

// Runs `command` with the time and memory limits, its stdout and stderr in `log`.
Outcome runBounded(const std::string& command, const fs::path& log) {
#ifdef PLINKORA_SANITIZED
    const std::string memoryLimit = ""; // the sanitizer watches the memory instead
#else
    const std::string memoryLimit = "ulimit -v " + std::to_string(kMemoryKiB) + "; ";
#endif
    const std::string bounded = memoryLimit + "timeout -s KILL " +
                                std::to_string(kSecondsPerRun) + " " + command + " >'" + log.string() + "' 2>&1";
    const int status = std::system(("bash -c \"" + bounded + "\"").c_str());
    Outcome out;
    if (WIFEXITED(status)) out.exitCode = WEXITSTATUS(status);
    // bash reports a child killed by a signal as 128 + the signal.
    out.timedOut = out.exitCode == 128 + SIGKILL;
    if (out.exitCode >= 128) out.exitCode = -1;
    out.output = readText(log);
    return out;
}

// A refusal names a file and a JSON path ("scenes/Level3.json: objects[4]...: expected ..."),
// the mutated file or the one its change broke (a scene whose override lost its child), or
// the scene that is missing now.
bool namesAFile(const std::string& line) { return line.find(".json: ") != std::string::npos || line.rfind("--scene: no scene", 0) == 0; }

// Counts of what the runs ended with, printed for the record.
struct Tally {
    int clean = 0, refused = 0, namedTheFile = 0;
    void print(const char* who, int cases, std::uint32_t seed) const {
        std::cout << "fuzz " << who << ": " << cases << " cases (seed " << seed << "): " << clean << " ran cleanly, "
                  << refused << " refused (" << namedTheFile << " naming the mutated file itself)\n";
    }
};

std::string lastLine(const std::string& text) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
    return trimmed.substr(trimmed.rfind('\n') == std::string::npos ? 0 : trimmed.rfind('\n') + 1);
}

// A copy of the assets folder made of links, with the one file to mutate a real file.
class Sandbox {
public:
    explicit Sandbox(const fs::path& root) : root_(root) {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~Sandbox() { fs::remove_all(root_); }

    // A fresh assets folder where `original` (a file under the real assets) reads `text`.
    fs::path assetsWith(const fs::path& original, const std::string& text) {
        const fs::path assets = root_ / ("assets" + std::to_string(++made_));
        fs::create_directories(assets);
        const fs::path relative = fs::relative(original, kAssets);
        for (const auto& entry : fs::directory_iterator(kAssets)) {
            const fs::path name = entry.path().filename();
            if (name != *relative.begin()) {
                fs::create_symlink(entry.path(), assets / name);
            } else if (entry.is_directory()) {
                fs::create_directories(assets / name);
                for (const auto& inner : fs::directory_iterator(entry.path()))
                    if (inner.path() != original) fs::create_symlink(inner.path(), assets / name / inner.path().filename());
            }
        }
        std::ofstream(assets / relative, std::ios::binary) << text;
        return assets;
    }
    const fs::path& root() const { return root_; }
    // Keeps a copy of the mutated file of the last assets folder, for a failure to be looked at.
    std::string keep(const fs::path& original, const std::string& tag) const {
        const fs::path kept = fs::temp_directory_path() / ("plinkora-fuzz-failed-" + tag + "-" + original.filename().string());
        const fs::path from = original.is_absolute() && original.string().rfind(kAssets.string(), 0) == 0
                                  ? root_ / ("assets" + std::to_string(made_)) / fs::relative(original, kAssets)
                                  : original;
        fs::copy_file(from, kept, fs::copy_options::overwrite_existing);
        return " (the mutated file is kept as " + kept.string() + ")";
    }

private:
    fs::path root_;
    int made_ = 0;
};

class HostileFilesFuzz : public ::testing::Test {
protected:
    void SetUp() override {
        seed_ = static_cast<std::uint32_t>(envNumber("PLINKORA_FUZZ_SEED", std::random_device{}()));
        cases_ = static_cast<int>(envNumber("PLINKORA_FUZZ_CASES", 50));
        for (const char* folder : {"scenes", "prefabs", "animations", "mixers"})
            for (const fs::path& f : jsonFilesIn(kAssets / folder)) {
                files_.push_back(f);
                names_.push_back(f.stem().string());
            }
        files_.push_back(kAssets / "settings.json");
        files_.push_back(kAssets / "build_settings.json");
    }

    // What a failure needs to be repeated.
    std::string repeat(int index, const fs::path& file) const {
        return "PLINKORA_FUZZ_SEED=" + std::to_string(seed_) + " (case " + std::to_string(index) + ", " +
               file.filename().string() + ")";
    }

    std::uint32_t seed_ = 0;
    int cases_ = 0;
    std::vector<fs::path> files_;
    std::vector<std::string> names_;
};

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A small input script that touches, drags, clicks and types, before it is mutated.
std::string someScript(Mutator& m) {
    std::string events = R"({"frame": 1, "touch": "began", "world": [-4.5, -1.2]},
 {"frame": 2, "touch": "moved", "world": [-4, -1]},
 {"frame": 3, "touch": "ended", "world": [-4, -1]},
 {"frame": 4, "drag": {"from": [0, 0], "to": [2, 1], "frames": 3}, "space": "world"},
 {"frame": 9, "click": "Canvas/PauseButton"},
 {"frame": 10, "type": "Alice"},
 {"frame": 11, "mouse": "down", "screen": [10, 10]},
 {"frame": 12, "mouse": "up", "screen": [10, 10]})";
    return "{\"events\": [\n " + events + (m.pick(2) ? ",\n {\"frame\": 13, \"touch\": \"began\", \"screen\": [5, 5], \"finger\": 2}" : "") +
           "\n]}\n";
}

TEST_F(HostileFilesFuzz, TheGameRefusesEveryBrokenFileWithExitTwoNamingItAndNeverCrashes) {
    SCOPED_TRACE("repeat with PLINKORA_FUZZ_SEED=" + std::to_string(seed_));
    Mutator m(seed_);
    Tally tally;
    Sandbox box(fs::temp_directory_path() / ("plinkora-fuzz-game-" + std::to_string(getpid())));
    const std::vector<std::string> scenes{"MainMenu", "LevelSelector", "Level2", "Level12", "Level27"};
    for (int i = 0; i < cases_; ++i) {
        // Half the cases break an input script, the others one asset file.
        const bool script = m.pick(2) == 0;
        const fs::path file = script ? box.root() / ("script" + std::to_string(i) + ".json")
                                     : files_[static_cast<size_t>(m.pick(static_cast<int>(files_.size())))];
        const std::string text = m.mutate(script ? someScript(m) : readText(file), names_);
        fs::path assets = kAssets;
        if (script) std::ofstream(file, std::ios::binary) << text;
        else assets = box.assetsWith(file, text);
        // A broken scene file runs itself; any other file runs one of the usual scenes.
        const std::string scene = !script && file.parent_path().filename() == "scenes"
                                      ? file.stem().string()
                                      : scenes[static_cast<size_t>(m.pick(static_cast<int>(scenes.size())))];
        std::string command = quoted(PLINKORA_BINARY) + " --headless --frames 20 --assets " + quoted(assets) +
                              " --scene " + scene;
        if (script) command += " --input " + quoted(file);
        const Outcome r = runBounded(command, box.root() / "out.txt");
        std::string at = repeat(i, file);
        if (r.exitCode != 0 && r.exitCode != 2) at += box.keep(file, std::to_string(seed_) + "-" + std::to_string(i));
        ASSERT_FALSE(r.timedOut) << "hang: " << at;
        ASSERT_NE(r.exitCode, -1) << "crash: " << at << "\n" << r.output.substr(0, 2000);
        ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 2) << "exit " << r.exitCode << ": " << at << "\n" << lastLine(r.output);
        const std::string line = lastLine(r.output);
        // A run that read a broken file and went on as if nothing were wrong hides it.
        if (r.exitCode == 0) {
            EXPECT_EQ(r.output.find("could not create "), std::string::npos) << at << "\n" << r.output.substr(0, 600);
            EXPECT_EQ(r.output.find(" could not be loaded"), std::string::npos) << at << "\n" << r.output.substr(0, 600);
            EXPECT_EQ(r.output.find(file.filename().string() + ": "), std::string::npos)
                << at << "\n" << r.output.substr(0, 600);
        }
        if (r.exitCode == 0) ++tally.clean;
        if (r.exitCode != 2) continue;
        ++tally.refused;
        tally.namedTheFile += line.find(file.filename().string()) != std::string::npos;
        EXPECT_TRUE(namesAFile(line)) << at << ": " << line.substr(0, 300);
    }
    tally.print("game", cases_, seed_);
}

TEST_F(HostileFilesFuzz, TheCheckerListsEveryBrokenFileAndNeverCrashes) {
    SCOPED_TRACE("repeat with PLINKORA_FUZZ_SEED=" + std::to_string(seed_));
    Mutator m(seed_ ^ 0x9e3779b9u);
    Tally tally;
    Sandbox box(fs::temp_directory_path() / ("plinkora-fuzz-check-" + std::to_string(getpid())));
    for (int i = 0; i < cases_; ++i) {
        const fs::path file = files_[static_cast<size_t>(m.pick(static_cast<int>(files_.size())))];
        const fs::path assets = box.assetsWith(file, m.mutate(readText(file), names_));
        const Outcome r = runBounded(quoted(PLINKORA_CHECKER) + " --assets " + quoted(assets), box.root() / "out.txt");
        std::string at = repeat(i, file);
        if (r.exitCode != 0 && r.exitCode != 1) at += box.keep(file, std::to_string(seed_) + "-" + std::to_string(i));
        ASSERT_FALSE(r.timedOut) << "hang: " << at;
        ASSERT_NE(r.exitCode, -1) << "crash: " << at << "\n" << r.output.substr(0, 2000);
        ASSERT_TRUE(r.exitCode == 0 || r.exitCode == 1) << "exit " << r.exitCode << ": " << at << "\n" << lastLine(r.output);
        if (r.exitCode == 0) ++tally.clean;
        if (r.exitCode != 1) continue;
        ++tally.refused;
        tally.namedTheFile += r.output.find(file.filename().string() + ":") != std::string::npos;
        EXPECT_TRUE(namesAFile(r.output)) << at << ": " << r.output.substr(0, 600);
    }
    tally.print("checker", cases_, seed_);
}

} // namespace
