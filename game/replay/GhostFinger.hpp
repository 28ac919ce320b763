#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// The replayed line's finger: a soft translucent fingertip drawn where the game's first
// touch is (the line's, while a replay plays), with a short trail behind it, hidden while
// no finger is down; each new grab leaves a ring (`ringPrefab`) where it lands. It only
// draws: no collider, no random draw, nothing the level can feel.
class GhostFinger : public eng::Component {
public:
    eng::PrefabName ringPrefab;
    // Held above everything of the level's world.
    float depth = -5.f;

    static void describe(eng::TypeBuilder<GhostFinger>& t);

    void Awake() override;
    void Update() override;

private:
    void show(bool shown);
    bool shown_ = true;
};

} // namespace game
