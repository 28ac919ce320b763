#include "server/HttpTarget.hpp"

namespace board {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A "%" not followed by two hex digits stands for itself.
std::string decoded(const std::string& text, bool plusIsBlank) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const int high = i + 2 < text.size() && text[i] == '%' ? hexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += plusIsBlank && text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(at, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

} // namespace

HttpTarget HttpTarget::parse(const std::string& target) {
    HttpTarget out;
    const size_t question = target.find('?');
    const std::string rawPath = target.substr(0, question);
    out.path = decoded(rawPath, false);
    if (rawPath.size() > 1 && rawPath.front() == '/')
        for (const std::string& segment : split(rawPath.substr(1), '/')) out.segments.push_back(decoded(segment, false));
    if (question != std::string::npos)
        for (const std::string& pair : split(target.substr(question + 1), '&')) {
            const size_t equals = pair.find('=');
            const std::string key = decoded(pair.substr(0, equals), true);
            if (!key.empty() && !out.query.count(key))
                out.query[key] = equals == std::string::npos ? "" : decoded(pair.substr(equals + 1), true);
        }
    return out;
}

std::optional<std::string> HttpTarget::param(const std::string& key) const {
    const auto found = query.find(key);
    if (found == query.end()) return std::nullopt;
    return found->second;
}

std::string HttpTarget::rest(size_t first) const {
    std::string out;
    for (size_t i = first; i < segments.size(); ++i) out += (i > first ? "/" : "") + segments[i];
    return out;
}

} // namespace board
