#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace eng {

// Reads a JSON file; a missing, malformed or unreasonable file gives nothing and one
// message naming the file and, for a syntax error, the line and column, otherwise the JSON
// path ("file: objects[0].children[0]...: nested too deeply").
class JsonFile {
public:
    // Limits that keep a hostile file from exhausting the stack or the memory.
    static constexpr int kMaxDepth = 100;
    static constexpr std::size_t kMaxBytes = 16u << 20;

    static std::optional<nlohmann::json> read(const std::string& path, std::string& error);
    // The same for text already in memory; `path` names it in messages.
    static std::optional<nlohmann::json> parse(const std::string& text, const std::string& path, std::string& error);
};

} // namespace eng
