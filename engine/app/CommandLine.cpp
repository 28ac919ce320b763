#include "engine/app/CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace eng {
namespace {

// The whole text must be the number: for "12x" from_chars stops at the x, end falls short and the
// result is false. from_chars also takes no leading blank or plus sign, and a number too large for
// N comes back as an error instead of wrapping.
template <class N>
bool parseWhole(const std::string& text, N& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool parseSeconds(const std::string& text, float& out) {
    try {
        size_t used = 0;
        out = std::stof(text, &used);
        return used == text.size() && std::isfinite(out) && out > 0.f;
    } catch (const std::exception&) {
        return false;
    }
}

// For "1280x720" the x is at index 4, giving "1280" and "720". A second x, as in "1280x720x2",
// leaves "720x2" for the height, which parseWhole refuses. w and h may already be overwritten when
// this returns false; the caller then throws, and the half-written Options is dropped.
bool parseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    const auto fits = [](int side) { return side > 0 && side <= Options::kMaxScreenSide; };
    return parseWhole(text.substr(0, x), w) && parseWhole(text.substr(x + 1), h) && fits(w) && fits(h);
}

[[noreturn]] void badValue(const std::string& flag, const std::string& expected, const std::string& got) {
    throw UsageError(flag + " expects " + expected + ", got \"" + got + "\"");
}

using ValueReader = std::function<void(Options&, const std::string& flag, const std::string& value)>;

// An empty value would quietly mean "not given" (the main menu, no store file, ...).
ValueReader text(std::string Options::*member, const char* expected) {
    // The reader keeps `expected` as a bare pointer, so it must live as long as the table; string
    // literals do.
    return [member, expected](Options& o, const std::string& flag, const std::string& v) {
        if (v.empty()) badValue(flag, expected, v);
        o.*member = v;
    };
}

const std::map<std::string, ValueReader>& valueOptions() {
    // Built on the first call and then shared, so the readers must keep no state between uses.
    static const std::map<std::string, ValueReader> options{
        {"--scene", text(&Options::scene, "a scene name or build index")},
        {"--store", text(&Options::storePath, "a file path")},
        {"--settings", text(&Options::settingsPath, "a file path")},
        {"--input", text(&Options::inputPath, "a file path")},
        {"--screenshot", text(&Options::screenshotPath, "a file path")},
        {"--dump", text(&Options::dumpPath, "a file path")},
        {"--log", text(&Options::logPath, "a file path")},
        {"--assets", text(&Options::assetsDir, "a folder")},
        {"--seed",
         [](Options& o, const std::string& f, const std::string& v) {
             // Being unsigned, the type makes from_chars refuse a minus sign, and its 32 bits make
             // 4294967296 fail as out of range.
             std::uint32_t seed = 0;
             if (!parseWhole(v, seed)) badValue(f, "a whole number from 0 to 4294967295", v);
             o.seed = seed;
         }},
        {"--frames",
         [](Options& o, const std::string& f, const std::string& v) {
             long n = 0;
             // Zero is accepted and differs from an absent flag, which leaves the optional empty.
             if (!parseWhole(v, n) || n < 0) badValue(f, "a whole number of frames", v);
             o.frames = n;
         }},
        {"--dt",
         [](Options& o, const std::string& f, const std::string& v) {
             if (!parseSeconds(v, o.dt)) badValue(f, "a positive number of seconds", v);
         }},
        {"--size",
         [](Options& o, const std::string& f, const std::string& v) {
             if (!parseSize(v, o.width, o.height)) badValue(f, "WIDTHxHEIGHT in pixels, like 1280x720, each from 1 to " +
                                                          std::to_string(Options::kMaxScreenSide), v);
         }},
    };
    return options;
}

// The flag's switch among the options without a value, or nullptr.
bool* switchOf(Options& o, const std::string& flag) {
    // The result points into `o` and is good only as long as that object lives.
    if (flag == "--headless") return &o.headless;
    if (flag == "--network") return &o.network;
    // Help is only noted here; parsing goes on, so a mistake later in the line still throws.
    if (flag == "--help" || flag == "-h") return &o.help;
    return nullptr;
}

} // namespace

Options CommandLine::parse(int argc, char** argv) {
    Options o;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> value;
        // Only the first equals sign splits, so "--store=a=b" gives the value "a=b". An argument
        // with a single dash is never split: "-h=1" stays whole and ends as an unknown option.
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // Switches never take the next argument, and a value joined to one, as in "--headless=1",
        // is an error rather than ignored.
        if (bool* on = switchOf(o, flag)) {
            if (value) throw UsageError(flag + " takes no value");
            *on = true;
            continue;
        }
        auto it = valueOptions().find(flag);
        if (it == valueOptions().end()) throw UsageError("unknown option \"" + flag + "\" (see --help)");
        if (!value) {
            // A following argument that begins with two dashes is read as the next flag, so
            // "--scene --headless" reports a missing value. A value that really begins so must be
            // joined with an equals sign. One dash passes, which lets "--frames -5" reach the
            // reader and get its more exact message.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                throw UsageError(flag + " needs a value (see --help)");
            // Moving i past the value keeps the loop from reading it again as a flag.
            value = args[++i];
        }
        it->second(o, flag, *value);
    }
    return o;
}

std::string CommandLine::usage() {
    return "usage: plinkora [options]\n"
           "  --scene NAME|INDEX   start in that scene (default: build index 0)\n"
           "  --store PATH         the progress store file (default: the per-user data folder)\n"
           "  --settings PATH      settings overriding assets/settings.json\n"
           "  --seed N             seed of the random generator\n"
           "  --headless           no window, no sound device, fixed frame time\n"
           "  --frames N           stop after N frames\n"
           "  --dt SECONDS         time of one frame (default 1/60)\n"
           "  --size WxH           screen size in pixels (default 1280x720; each side at most 4096)\n"
           "  --input FILE         replay an input script\n"
           "  --screenshot FILE    write the last frame as PNG\n"
           "  --dump FILE          write the scene state as JSON at exit\n"
           "  --log FILE           also write the engine log there\n"
           "  --assets DIR         the assets folder (default: the one beside the game)\n"
           "  --network            a headless run uses the real network (default: every request fails)\n"
           "  --help               this text\n"
           "exit codes: 0 a normal end (the window closed, or --frames ran out); 2 bad arguments,\n"
           "  bad data (a scene, prefab, settings or input-script file) or no display, with one\n"
           "  line on stderr; 3 progress that never reached the store file (one line on stderr);\n"
           "  1 any other failure. Formats: docs/ beside the game's sources.\n";
}

} // namespace eng
