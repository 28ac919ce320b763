#include "engine/scene_io/JsonFile.hpp"

#include <fstream>
#include <sstream>

namespace eng {

std::optional<nlohmann::json> JsonFile::read(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    try {
        return nlohmann::json::parse(s);
    } catch (const nlohmann::json::parse_error& e) {
        // Turn the byte offset into a line and column a designer can find.
        size_t offset = std::min(e.byte > 0 ? e.byte - 1 : 0, s.size());
        int line = 1, column = 1;
        for (size_t i = 0; i < offset; ++i) {
            if (s[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        error = path + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": not valid JSON";
        return std::nullopt;
    }
}

} // namespace eng
