#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace eng {

// Reads a JSON file; a missing or malformed file gives nothing and a message naming the
// file and, for a syntax error, the line and column.
class JsonFile {
public:
    static std::optional<nlohmann::json> read(const std::string& path, std::string& error);
};

} // namespace eng
