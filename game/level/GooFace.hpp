#pragma once
#include "engine/reflect/AssetName.hpp"

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// The face an enemy goo wears: the sprite on its face object, read and swapped. A missing
// face object or sprite display is simply skipped.
class GooFace {
public:
    // The sprite the face shows now (empty when there is none).
    static eng::SpriteName shown(const eng::GameObject* face);
    static void show(eng::GameObject* face, const eng::SpriteName& sprite);
};

} // namespace game
