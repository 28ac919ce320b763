#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

class TetherMover;

// Keeps a chaser on the player's goo: once the goo it is tied to is gone (fed to a laser,
// say), it turns on the nearest goo the player can still drag, so no goo is safe for good.
class HunterPrey : public eng::Component {
public:
    eng::Handle<TetherMover> chaser; // the chaser on the same object, found when it starts

    static void describe(eng::TypeBuilder<HunterPrey>& t);

    void Start() override;
    void FixedUpdate() override;

private:
    // The nearest goo the player can drag; nullptr when none is left.
    eng::GameObject* nearestGoo() const;
};

} // namespace game
