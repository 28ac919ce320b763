/*
 * Looks for each resource folder beside the executable, then one level up, and returns the paths
 * as strings.
 */
#include "engine/runtime/AssetFolders.hpp"

#include <filesystem>

namespace fs = std::filesystem;

namespace eng {
namespace {
fs::path programDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link to the running binary cannot be read, the working directory stands in for the
    // program's folder.
    return ec ? fs::current_path() : exe.parent_path();
}

// <dir>/name, else <dir>/../name; empty when neither is a folder.
std::string beside(const fs::path& dir, const char* name) {
    for (const fs::path& candidate : {dir / name, dir.parent_path() / name}) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    }
    return "";
}
} // namespace

AssetFolders AssetFolders::find(const std::string& assetsDir) {
    const fs::path dir = programDir();
    AssetFolders f;
    f.assets = assetsDir.empty() ? beside(dir, "assets") : assetsDir;
    f.generated = beside(dir, "generated");
    // Unlike assets, generated gets a path even when neither place has the folder.
    if (f.generated.empty()) f.generated = (dir / "generated").string();
    return f;
}

} // namespace eng
