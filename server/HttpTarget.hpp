#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace board {

// A request target taken apart: the path's segments and the query's values, each
// percent-decoded ("+" is a blank in the query only).
struct HttpTarget {
    std::string path; // decoded, as it is logged
    std::vector<std::string> segments;
    std::map<std::string, std::string> query;

    static HttpTarget parse(const std::string& target);
    std::optional<std::string> param(const std::string& key) const;
    // The segments from `first` on, joined again by "/".
    std::string rest(size_t first) const;
};

} // namespace board
