#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Text;
}

namespace game {

// Shows the player's whole star count (level stars plus challenge stars), kept current.
class starCounterScript : public eng::Component {
public:
    eng::Handle<eng::Text> starsDisplay;

    static void describe(eng::TypeBuilder<starCounterScript>& t);

    void Awake() override;
    void Update() override;

private:
    void show();
};

} // namespace game
