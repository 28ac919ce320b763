#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class AssetLocator;

// What a file reader needs while it turns JSON into objects: where it is (file and JSON
// path, for messages), how to resolve object paths, which assets exist, and the list of
// problems found so far. Reading goes on after a problem so that every problem is listed.
class LoadContext {
public:
    LoadContext(std::string file, const AssetLocator* assets) : file_(std::move(file)), assets_(assets) {}

    const std::string& file() const { return file_; }
    const AssetLocator* assets() const { return assets_; }

    // Enters and leaves one step of the JSON path ("objects[2]", "components[0]", "timer").
    void push(std::string step) { path_.push_back(std::move(step)); }
    void pop() { path_.pop_back(); }
    std::string jsonPath() const;

    // Records a problem at the current path: "file: path: expected X, got Y".
    void error(const std::string& expected, const nlohmann::json& got);
    void error(const std::string& message);
    const std::vector<std::string>& errors() const { return errors_; }
    // Takes over the problems found in a nested file (a prefab used by this one).
    void addErrors(const std::vector<std::string>& more) { errors_.insert(errors_.end(), more.begin(), more.end()); }
    bool ok() const { return errors_.empty(); }

    // Object paths are resolved once the whole tree exists; `resolver` maps a path to an
    // object (or nullptr), and each deferred step runs at the path it was recorded at.
    void setResolver(std::function<GameObject*(const std::string&)> resolver) { resolver_ = std::move(resolver); }
    void defer(std::function<void(LoadContext&)> step);
    GameObject* resolve(const std::string& path) const { return resolver_ ? resolver_(path) : nullptr; }
    void runDeferred();

    // The object whose components are being read; a binding without a target means it.
    void setCurrentObject(GameObject* object) { current_ = object; }
    GameObject* currentObject() const { return current_; }

private:
    GameObject* current_ = nullptr;
    std::string file_;
    const AssetLocator* assets_;
    std::vector<std::string> path_;
    std::vector<std::string> errors_;
    std::function<GameObject*(const std::string&)> resolver_;
    struct Deferred {
        std::vector<std::string> path;
        std::function<void(LoadContext&)> step;
    };
    std::vector<Deferred> deferred_;
};

// Pushes a JSON path step for the lifetime of a scope.
class PathStep {
public:
    PathStep(LoadContext& ctx, std::string step) : ctx_(ctx) { ctx_.push(std::move(step)); }
    PathStep(const PathStep&) = delete;
    PathStep& operator=(const PathStep&) = delete;
    ~PathStep() { ctx_.pop(); }

private:
    LoadContext& ctx_;
};

} // namespace eng
