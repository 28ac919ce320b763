/*
 * Turns the "scenes" list of a JSON file into an ordered list of names, where the position is the
 * build index, and converts between the two.
 */
#include "engine/scene_io/BuildSettings.hpp"

#include "engine/scene_io/JsonFile.hpp"
#include "engine/scene_io/LoadError.hpp"

#include <algorithm>

namespace eng {

BuildSettings BuildSettings::load(const std::string& path) {
    std::string error;
    auto doc = JsonFile::read(path, error);
    if (!doc) throw LoadError(error);
    // The order of the tests matters: a string subscript throws on a non-object, and on this
    // non-const document it would insert a missing key.
    if (!doc->is_object() || !doc->contains("scenes") || !(*doc)["scenes"].is_array())
        throw LoadError(path + ": scenes: expected a list of scene names");
    std::vector<std::string> names;
    const auto& list = (*doc)["scenes"];
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string())
            throw LoadError(path + ": scenes[" + std::to_string(i) + "]: expected a scene name, got " + list[i].dump());
        // A second entry would shift every later build index, and saved progress with it.
        const std::string name = list[i].get<std::string>();
        if (std::find(names.begin(), names.end(), name) != names.end())
            throw LoadError(path + ": scenes[" + std::to_string(i) + "]: \"" + name + "\" is listed twice");
        names.push_back(name);
    }
    return BuildSettings(std::move(names));
}

// Exact, case-sensitive match; the first index wins if a list passed straight to the constructor
// holds a name twice.
int BuildSettings::indexOf(const std::string& name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string BuildSettings::nameOf(int index) const {
    // With three scenes, 0 to 2 give names, while 3 or the -1 from indexOf gives "".
    if (index < 0 || index >= count()) return "";
    return scenes_[static_cast<size_t>(index)];
}

} // namespace eng
