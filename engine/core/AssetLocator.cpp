#include "engine/core/AssetLocator.hpp"

#include <algorithm>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace eng {

AssetLocator::AssetLocator(std::string assetsDir, std::string generatedDir)
    : assetsDir_(std::move(assetsDir)), generatedDir_(std::move(generatedDir)) {}

void AssetLocator::addFolder(AssetKind kind, std::string folder) { extraFolders_.emplace_back(kind, std::move(folder)); }

// An added folder takes its extensions from the kind's first built-in place, so a kind must have
// an entry in ownPlaces() before folders can be added for it.
std::vector<AssetLocator::Place> AssetLocator::places(AssetKind kind) const {
    std::vector<Place> found = ownPlaces(kind);
    for (const auto& [k, folder] : extraFolders_)
        if (k == kind) found.push_back({folder, found.front().extensions});
    return found;
}

std::vector<AssetLocator::Place> AssetLocator::ownPlaces(AssetKind kind) const {
    switch (kind) {
    case AssetKind::Scene: return {{assetsDir_ + "/scenes", {".json"}}};
    case AssetKind::Prefab: return {{assetsDir_ + "/prefabs", {".json"}}};
    case AssetKind::Sprite: return {{assetsDir_ + "/sprites", {".svg", ".png"}}};
    case AssetKind::Sound:
        return {{assetsDir_ + "/sounds", {".wav", ".ogg"}}, {generatedDir_ + "/sounds", {".wav", ".ogg"}}};
    case AssetKind::Animation: return {{assetsDir_ + "/animations", {".json"}}};
    case AssetKind::Mixer: return {{assetsDir_ + "/mixers", {".json"}}};
    case AssetKind::Line: return {{assetsDir_ + "/solutions", {".json"}}};
    case AssetKind::Font:
        return {{assetsDir_ + "/fonts", {".ttf"}},
                {"/usr/share/fonts/truetype/comfortaa", {".ttf"}},
                {"/usr/share/fonts/truetype/dejavu", {".ttf"}}};
    }
    return {};
}

const char* AssetLocator::kindName(AssetKind kind) {
    switch (kind) {
    case AssetKind::Scene: return "scene";
    case AssetKind::Prefab: return "prefab";
    case AssetKind::Sprite: return "sprite";
    case AssetKind::Sound: return "sound";
    case AssetKind::Animation: return "animation controller";
    case AssetKind::Mixer: return "mixer";
    case AssetKind::Font: return "font";
    case AssetKind::Line: return "stored line";
    }
    return "asset";
}

std::optional<std::string> AssetLocator::find(AssetKind kind, const std::string& name) const {
    // Two dots in a row are refused anywhere in the name, so "a..b" finds nothing either.
    if (name.empty() || name.find("..") != std::string::npos) return std::nullopt;
    for (const Place& place : places(kind)) {
        for (const std::string& ext : place.extensions) {
            // The extension is added as text, so a name with a dot keeps it: "hit.low" becomes
            // "hit.low.wav".
            fs::path file = fs::path(place.folder) / (name + ext);
            std::error_code ec;
            if (fs::is_regular_file(file, ec)) return file.string();
        }
    }
    return std::nullopt;
}

std::vector<std::string> AssetLocator::names(AssetKind kind) const {
    std::set<std::string> found;
    for (const Place& place : places(kind)) {
        std::error_code ec;
        if (!fs::is_directory(place.folder, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(place.folder, ec)) {
            // A link that loops or leads nowhere names no file.
            std::error_code unreadable;
            if (!entry.is_regular_file(unreadable)) continue;
            std::string ext = entry.path().extension().string();
            if (std::find(place.extensions.begin(), place.extensions.end(), ext) == place.extensions.end()) continue;
            // Lexically: a linked file is named by its link, as find() looks it up.
            found.insert(entry.path().lexically_relative(place.folder).replace_extension().string());
        }
    }
    return {found.begin(), found.end()};
}

} // namespace eng
