#include "engine/core/Log.hpp"

#include <deque>
#include <fstream>
#include <iostream>

namespace eng {
namespace {
// One kept line and how many times in a row it was written.
struct Kept {
    std::string text;
    long count = 1;

    std::string shown() const { return count == 1 ? text : text + " (×" + std::to_string(count) + ")"; }
};

struct LogState {
    std::deque<Kept> lines;
    // The repeats of the last line not yet echoed are told when the run of repeats ends.
    bool repeatsUntold = false;
    std::ofstream file;
    bool fileFailed = false;
    bool quiet = false;
};

LogState& state() {
    static LogState s;
    return s;
}

void echo(LogState& s, const std::string& text) {
    if (!s.quiet) std::cerr << text << '\n';
    if (!s.file.is_open()) return;
    s.file << text << '\n' << std::flush;
    if (!s.file) s.fileFailed = true;
}

void tellRepeats(LogState& s) {
    if (!s.repeatsUntold) return;
    s.repeatsUntold = false;
    echo(s, s.lines.back().shown());
}
} // namespace

void Log::write(const std::string& line) {
    auto& s = state();
    if (!s.lines.empty() && s.lines.back().text == line) {
        ++s.lines.back().count;
        s.repeatsUntold = true;
        return;
    }
    tellRepeats(s);
    s.lines.push_back({line});
    if (s.lines.size() > kKeptLines) s.lines.pop_front();
    echo(s, line);
}

std::vector<std::string> Log::lines() {
    std::vector<std::string> out;
    for (const Kept& k : state().lines) out.push_back(k.shown());
    return out;
}

void Log::clear() {
    auto& s = state();
    tellRepeats(s);
    s.lines.clear();
}

bool Log::setFile(const std::string& path) {
    auto& s = state();
    tellRepeats(s);
    if (s.file.is_open()) s.file.close();
    s.file.clear();
    s.fileFailed = false;
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::flush() { tellRepeats(state()); }

bool Log::fileWritten() { return !state().fileFailed; }

void Log::setQuiet(bool quiet) { state().quiet = quiet; }

bool Log::contains(const std::string& text) {
    for (const Kept& k : state().lines)
        if (k.text.find(text) != std::string::npos) return true;
    return false;
}

} // namespace eng
