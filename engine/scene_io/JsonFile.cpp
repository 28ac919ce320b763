#include "engine/scene_io/JsonFile.hpp"

#include <fstream>
#include <vector>

namespace eng {
namespace {
using json = nlohmann::json;

// Follows the parser through the document so that a problem can be named by its JSON path,
// and stops it at kMaxDepth: deeper values would exhaust the stack of everything that
// walks them later.
class PathTracker {
public:
    struct TooDeep {};

    bool operator()(int depth, json::parse_event_t event, json& parsed) {
        switch (event) {
        case json::parse_event_t::object_start:
        case json::parse_event_t::array_start:
            if (depth >= JsonFile::kMaxDepth) throw TooDeep{};
            open_.push_back({event == json::parse_event_t::array_start, 0, {}});
            break;
        case json::parse_event_t::key: open_.back().key = parsed.get<std::string>(); break;
        case json::parse_event_t::object_end:
        case json::parse_event_t::array_end:
            open_.pop_back();
            elementDone();
            break;
        case json::parse_event_t::value: elementDone(); break;
        }
        return true;
    }

    std::string path() const {
        std::string out;
        for (const Open& o : open_) {
            if (o.isArray) out += "[" + std::to_string(o.index) + "]";
            else if (!o.key.empty()) out += (out.empty() ? "" : ".") + o.key;
        }
        return out.empty() ? "(top)" : out;
    }

private:
    struct Open {
        bool isArray;
        std::size_t index;
        std::string key;
    };

    void elementDone() {
        if (!open_.empty() && open_.back().isArray) ++open_.back().index;
    }

    std::vector<Open> open_;
};

std::string lineAndColumn(const std::string& text, std::size_t byte) {
    const std::size_t offset = std::min(byte > 0 ? byte - 1 : 0, text.size());
    int line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}
} // namespace

std::optional<json> JsonFile::read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    // Read in pieces up to the limit: the file may be endless (a device) or huge.
    std::string text;
    char piece[65536];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        text.append(piece, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxBytes) {
            error = path + ": larger than " + std::to_string(kMaxBytes >> 20) + " MiB";
            return std::nullopt;
        }
    }
    return parse(text, path, error);
}

std::optional<json> JsonFile::parse(const std::string& text, const std::string& path, std::string& error) {
    PathTracker tracker;
    try {
        return json::parse(text, std::ref(tracker));
    } catch (const PathTracker::TooDeep&) {
        error = path + ": " + tracker.path() + ": nested too deeply (more than " + std::to_string(kMaxDepth) +
                " levels)";
    } catch (const json::parse_error& e) {
        error = path + ": " + lineAndColumn(text, e.byte) + ": not valid JSON";
    } catch (const json::exception&) {
        // A number beyond the range of a double (1e999), the one other thing the parser refuses.
        error = path + ": " + tracker.path() + ": not a usable number";
    }
    return std::nullopt;
}

} // namespace eng
