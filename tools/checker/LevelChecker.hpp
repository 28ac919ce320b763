#pragma once
#include "engine/core/AssetLocator.hpp"

#include <optional>
#include <string>
#include <vector>

namespace eng {

class Scene;

// Loads every scene, prefab, animation controller and mixer of an assets folder the way the game would, without
// waking anything, and lists every problem of every file; in level scenes it also warns about
// objects placed outside the play area and goo placed under the interface.
class LevelChecker {
public:
    struct Report {
        std::vector<std::string> problems; // "file: json.path: expected ..."
        std::vector<std::string> warnings; // likely wrong, but the game still runs
        std::vector<std::string> notes;    // worth knowing, not wrong
        int scenes = 0;
        int prefabs = 0;
        int animations = 0;
    };

    explicit LevelChecker(AssetLocator assets) : assets_(std::move(assets)) {}
    Report run() const;

private:
    void checkBuildSettings(Report& report) const;
    void checkSettings(Report& report) const;
    std::optional<std::string> findNamed(AssetKind kind, const std::string& name, Report& report) const;
    void checkScenes(Report& report) const;
    void checkPrefabs(Report& report) const;
    void checkAnimationsAndMixers(Report& report) const;
    // Entries of the data folders that name no file: a link that loops or leads nowhere.
    void checkLinks(Report& report) const;
    // Level objects (goo, hazards, props) must lie inside the play area the camera always
    // shows, and no goo under the interface at the top.
    static void checkPlayArea(const std::string& scene, const Scene& level, Report& report);

    AssetLocator assets_;
};

} // namespace eng
