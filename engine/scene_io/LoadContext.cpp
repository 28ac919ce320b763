/*
 * Tracks the position in a JSON document, prefixes problems with it, and replays deferred steps
 * under the position at which each was recorded.
 */
#include "engine/scene_io/LoadContext.hpp"

#include <nlohmann/json.hpp>

namespace eng {

std::string LoadContext::jsonPath() const {
    std::string out;
    for (const auto& step : path_) {
        // The steps "objects", "[2]" and "timer" are joined as "objects[2].timer".
        if (!out.empty() && step.front() != '[') out += '.';
        out += step;
    }
    return out.empty() ? "(top)" : out;
}

void LoadContext::error(const std::string& expected, const nlohmann::json& got) {
    std::string shown = got.dump();
    if (shown.size() > 60) {
        // 57 characters plus the dots make 60 at most.
        shown.resize(57);
        shown += "...";
    }
    error("expected " + expected + ", got " + shown);
}

void LoadContext::error(const std::string& message) { errors_.push_back(file_ + ": " + jsonPath() + ": " + message); }

void LoadContext::defer(std::function<void(LoadContext&)> step) { deferred_.push_back({path_, std::move(step)}); }

void LoadContext::runDeferred() {
    // Moving the list out keeps the loop valid if a step defers another one; that one waits for
    // the next call.
    auto pending = std::move(deferred_);
    deferred_.clear();
    auto saved = path_;
    for (auto& d : pending) {
        path_ = d.path;
        d.step(*this);
    }
    path_ = saved;
}

} // namespace eng
