/*
 * Sends each line to a list in memory, to stderr and to a file, all through one shared state.
 */
#include "engine/core/Log.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace eng {
namespace {
struct LogState {
    std::vector<std::string> lines;
    std::ofstream file;
    bool quiet = false;
};
LogState& state() {
    // Built on first use, so logging works even while other globals are still being constructed.
    static LogState s;
    return s;
}
} // namespace

void Log::write(const std::string& line) {
    auto& s = state();
    s.lines.push_back(line);
    if (!s.quiet) std::cerr << line << '\n';
    // Flushed line by line, so the file is current if the program crashes.
    if (s.file.is_open()) s.file << line << '\n' << std::flush;
}

const std::vector<std::string>& Log::lines() { return state().lines; }

void Log::clear() { state().lines.clear(); }

void Log::setFile(const std::string& path) {
    auto& s = state();
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::setQuiet(bool quiet) { state().quiet = quiet; }

bool Log::contains(const std::string& text) {
    for (const auto& l : state().lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

} // namespace eng
