#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// The ring a replayed grab leaves: it widens from `startScale` to `endScale` and fades out
// over `seconds` of frame time that no time scale stops, then goes.
class GhostRing : public eng::Component {
public:
    float seconds = 0.45f;
    float startScale = 0.4f;
    float endScale = 1.3f;

    static void describe(eng::TypeBuilder<GhostRing>& t);

    void Update() override;

private:
    float age_ = 0.f;
};

} // namespace game
