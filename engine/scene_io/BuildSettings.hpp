#pragma once
#include <string>
#include <vector>

namespace eng {

// The scenes of the game by build index, from assets/build_settings.json:
// {"scenes": ["MainMenu", "LevelSelector", "Level1", ...]}.
class BuildSettings {
public:
    BuildSettings() = default;
    explicit BuildSettings(std::vector<std::string> scenes) : scenes_(std::move(scenes)) {}
    // Reads the file; throws LoadError naming the file and field on a bad one.
    static BuildSettings load(const std::string& path);

    int count() const { return static_cast<int>(scenes_.size()); }
    // -1 when the name is not listed.
    int indexOf(const std::string& name) const;
    // "" when the index is out of range.
    std::string nameOf(int index) const;
    const std::vector<std::string>& scenes() const { return scenes_; }

private:
    std::vector<std::string> scenes_;
};

} // namespace eng
