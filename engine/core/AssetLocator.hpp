#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// The kinds of resource the game loads by name.
// Line: a stored winning line of a level, an input script named <scene>.<seed>.
enum class AssetKind { Scene, Prefab, Sprite, Sound, Animation, Mixer, Font, Line };

// Finds resource files by kind and name in the assets folder and, for what the build
// generates (sounds), in the generated folder beside the game.
class AssetLocator {
public:
    AssetLocator(std::string assetsDir, std::string generatedDir);

    // The file of that resource, or nothing when there is none.
    std::optional<std::string> find(AssetKind kind, const std::string& name) const;
    bool exists(AssetKind kind, const std::string& name) const { return find(kind, name).has_value(); }
    // Every name of that kind that exists, sorted.
    std::vector<std::string> names(AssetKind kind) const;

    // Another folder with resources of that kind, searched after the assets folder's own
    // (the scenes of test and benchmark fixtures, drawn with the game's art).
    void addFolder(AssetKind kind, std::string folder);

    const std::string& assetsDir() const { return assetsDir_; }
    const std::string& generatedDir() const { return generatedDir_; }
    static const char* kindName(AssetKind kind);

private:
    struct Place {
        std::string folder;
        std::vector<std::string> extensions;
    };
    std::vector<Place> places(AssetKind kind) const;
    std::vector<Place> ownPlaces(AssetKind kind) const;

    std::string assetsDir_;
    std::string generatedDir_;
    std::vector<std::pair<AssetKind, std::string>> extraFolders_;
};

} // namespace eng
