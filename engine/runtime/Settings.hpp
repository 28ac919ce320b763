#pragma once
#include <map>
#include <string>
#include <variant>

namespace eng {

// The game's settings: service addresses, identifiers and links, by key. They come from
// assets/settings.json, and a second file may override any of its keys. Values are texts
// or numbers.
class Settings {
public:
    Settings() = default;
    // Reads the defaults and then, when `overridesPath` is not empty, the overriding file;
    // throws LoadError naming the file and key of the first problem.
    static Settings load(const std::string& defaultsPath, const std::string& overridesPath = "");

    // The text at `key`, or `fallback` when it is missing or not a text.
    std::string text(const std::string& key, const std::string& fallback = "") const;
    // The number at `key`, or `fallback` when it is missing or not a number.
    double number(const std::string& key, double fallback = 0.0) const;
    bool has(const std::string& key) const { return values_.contains(key); }

    // The settings of the running game.
    static void install(const Settings* settings);
    static const Settings& current();

private:
    void merge(const std::string& path);

    std::map<std::string, std::variant<std::string, double>> values_;
};

} // namespace eng
