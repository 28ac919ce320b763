#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <optional>

namespace game {

// Shows the area a roaming threat is bound to, the same way for every kind: the box it
// wanders in (a patrol's, a wanderer's with rests, an angry jelly's), grown by how far the
// threat reaches past its middle, drawn by the sprite on this object, which moves to the
// box's middle when the level starts.
class ThreatArea : public eng::Component {
public:
    eng::Handle<eng::GameObject> threat;
    float reach = 0.6f; // the threat's half width, in world units

    static void describe(eng::TypeBuilder<ThreatArea>& t);

    void Start() override;

private:
    struct Box {
        float minX, maxX, minY, maxY;
    };
    // The box of whichever wandering rule the threat follows.
    static std::optional<Box> boxOf(eng::GameObject& threat);
};

} // namespace game
