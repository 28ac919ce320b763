#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// The goo drawn on the loss panel, on the panel's goo image: the goo the level took (popped,
// swallowed by the hole, fed to the last laser), in its own colour, so the panel shows the
// loss the player has just watched. When none went (a boss outlasted the clock) it is the
// level's own first goo. It is set as the panel opens.
class LostGooPicture : public eng::Component {
public:
    static void describe(eng::TypeBuilder<LostGooPicture>& t);

    void OnEnable() override;
};

} // namespace game
