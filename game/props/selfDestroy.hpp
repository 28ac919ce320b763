#pragma once
#include "engine/render/SightListener.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// Removes its object once no camera can see it any more: a thrown goo that left the screen.
class selfDestroy : public eng::SightListener {
public:
    static void describe(eng::TypeBuilder<selfDestroy>& t);

    void OnBecameInvisible() override;
};

} // namespace game
