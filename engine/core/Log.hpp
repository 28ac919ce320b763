#pragma once
#include <string>
#include <vector>

namespace eng {

// The engine log: diagnostic lines only, no levels. Lines are kept in memory for the
// state dump and echoed to stderr (unless quiet) and to an optional file.
class Log {
public:
    // Appends one line.
    static void write(const std::string& line);
    // Every line written since the last clear.
    static const std::vector<std::string>& lines();
    // Forgets the kept lines (a new run or test).
    static void clear();
    // Also append every line to this file; empty path stops it.
    static void setFile(const std::string& path);
    // Stops echoing to stderr (headless tests).
    static void setQuiet(bool quiet);
    // True when some kept line contains the text.
    static bool contains(const std::string& text);
};

} // namespace eng
