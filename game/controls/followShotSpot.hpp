#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// Keeps its object on another object's position; stays put once that object is gone.
class followShotSpot : public eng::Component {
public:
    eng::Handle<eng::GameObject> toFollow;

    static void describe(eng::TypeBuilder<followShotSpot>& t);

    void Update() override;
};

} // namespace game
