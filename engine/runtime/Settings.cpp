/*
 * Merges one or two JSON files into a single key map, with later values replacing earlier ones,
 * and answers lookups from it with the caller's fallback. Problems in a file surface as LoadError
 * during loading, while a missing key or a value of the other type only yields the fallback.
 */
#include "engine/runtime/Settings.hpp"

#include "engine/scene_io/JsonFile.hpp"
#include "engine/scene_io/LoadError.hpp"

namespace eng {
namespace {
// Not owned: the installed object must stay alive until another pointer, or null, is installed.
const Settings* g_current = nullptr;
}

Settings Settings::load(const std::string& defaultsPath, const std::string& overridesPath) {
    Settings s;
    s.merge(defaultsPath);
    if (!overridesPath.empty()) s.merge(overridesPath);
    return s;
}

// A later file can also change a value's type: if the defaults hold a text and the overrides a
// number, number() finds it and text() returns its fallback.
void Settings::merge(const std::string& path) {
    std::string error;
    auto doc = JsonFile::read(path, error);
    if (!doc) throw LoadError(error);
    if (!doc->is_object()) throw LoadError(path + ": (top): expected an object of settings, got " + doc->dump());
    for (const auto& [key, value] : doc->items()) {
        if (!value.is_string() && !value.is_number())
            throw LoadError(path + ": " + key + ": expected a text or a number, got " + value.dump());
        if (value.is_string()) values_[key] = value.get<std::string>();
        else values_[key] = value.get<double>();
    }
}

std::string Settings::text(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    const std::string* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : fallback;
}

double Settings::number(const std::string& key, double fallback) const {
    auto it = values_.find(key);
    const double* value = it == values_.end() ? nullptr : std::get_if<double>(&it->second);
    return value ? *value : fallback;
}

void Settings::install(const Settings* settings) { g_current = settings; }

const Settings& Settings::current() {
    // Serves callers before install() or after install(nullptr), so their lookups give fallbacks.
    static const Settings empty;
    return g_current ? *g_current : empty;
}

} // namespace eng
