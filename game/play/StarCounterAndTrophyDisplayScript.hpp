#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Text;
}

namespace game {

// Shows the stars earned on the first thirty levels, once, when it appears.
class StarCounterAndTrophyDisplayScript : public eng::Component {
public:
    int totalStarcount = 0;
    eng::Handle<eng::Text> text;

    static void describe(eng::TypeBuilder<StarCounterAndTrophyDisplayScript>& t);

    void Awake() override;
};

} // namespace game
