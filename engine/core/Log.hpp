#pragma once
#include <string>
#include <vector>

namespace eng {

// The engine log: diagnostic lines only, no levels. The latest lines are kept in memory for
// the state dump and echoed to stderr (unless quiet) and to an optional file. A line written
// again and again in a row is kept once with its count, "isGameOver False (×1500)", so a
// line written every frame costs neither memory nor a flood of output.
class Log {
public:
    // How many lines the memory keeps; older ones are forgotten (the file keeps them all).
    static constexpr std::size_t kKeptLines = 1000;

    // Appends one line.
    static void write(const std::string& line);
    // The kept lines, oldest first, a repeated line with its count.
    static std::vector<std::string> lines();
    // Forgets the kept lines (a new run or test).
    static void clear();
    // Also append every line to this file; empty path stops it. False when it cannot be opened.
    static bool setFile(const std::string& path);
    // Writes out the count of a line still being repeated, so that the streams are complete.
    static void flush();
    // False once a line could not be written to the file (a full disc).
    static bool fileWritten();
    // Stops echoing to stderr (headless tests).
    static void setQuiet(bool quiet);
    // True when some kept line contains the text.
    static bool contains(const std::string& text);
};

} // namespace eng
