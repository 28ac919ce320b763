#pragma once
#include "engine/core/AssetLocator.hpp"

#include <string>
#include <vector>

namespace eng {

// The one layout of scene and prefab files, so that they diff cleanly whoever wrote them:
// two-space indents, one key or entry per line, keys in the order they were written, and
// arrays of numbers on one line ([0, 0, -10]).
class SceneLayout {
public:
    // The JSON text in the canonical layout, ending with a newline; the text itself
    // when it is not JSON (the check reports that).
    static std::string format(const std::string& text);
    // The paths of the scene and prefab files that are not in the layout.
    static std::vector<std::string> outOfLayout(const AssetLocator& assets);
    // Rewrites every scene and prefab file that is not in the layout; returns their paths.
    static std::vector<std::string> rewrite(const AssetLocator& assets);
};

} // namespace eng
