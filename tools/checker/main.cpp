// plinkora-check: lists every problem of every scene and prefab in an assets folder; with
// --format it first rewrites the scene and prefab files in their one canonical layout.
#include "LevelChecker.hpp"
#include "SceneLayout.hpp"

#include "engine/runtime/AssetFolders.hpp"
#include "engine/app/EngineComponents.hpp"
#include "engine/core/Log.hpp"
#include "game/GameRegistration.hpp"

#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    std::string assetsDir;
    bool format = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assetsDir = argv[++i];
        } else if (arg == "--format") {
            format = true;
        } else {
            std::cerr << "usage: plinkora-check [--assets DIR] [--format]\n";
            return 2;
        }
    }
    eng::AssetFolders folders = eng::AssetFolders::find(assetsDir);
    if (folders.assets.empty()) {
        std::cerr << "plinkora-check: no assets folder beside the program; name one with --assets DIR\n";
        return 2;
    }
    // A link to itself, a file or nothing at all: one line, like any other bad argument.
    std::error_code notFolder;
    if (!std::filesystem::is_directory(folders.assets, notFolder)) {
        std::cerr << "plinkora-check: --assets: \"" << folders.assets << "\" is not a folder"
                  << (notFolder ? " (" + notFolder.message() + ")" : "") << '\n';
        return 2;
    }
    eng::Log::setQuiet(true);
    eng::registerEngineComponents();
    game::registerGameComponents();

    const eng::AssetLocator assets(folders.assets, folders.generated);
    if (format)
        for (const std::string& path : eng::SceneLayout::rewrite(assets)) std::cout << "formatted " << path << '\n';
    eng::LevelChecker checker(assets);
    eng::LevelChecker::Report report = checker.run();
    for (const std::string& problem : report.problems) std::cout << problem << '\n';
    for (const std::string& warning : report.warnings) std::cout << "warning: " << warning << '\n';
    for (const std::string& note : report.notes) std::cout << "note: " << note << '\n';
    if (!report.problems.empty()) {
        std::cout << report.problems.size() << " problem(s) in " << folders.assets << '\n';
        return 1;
    }
    std::cout << "all " << report.scenes << " scenes, " << report.prefabs << " prefabs and " << report.animations
              << " animation controllers of " << folders.assets
              << " load cleanly\n";
    return 0;
}
