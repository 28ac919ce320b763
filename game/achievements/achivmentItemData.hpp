#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "game/achievements/Achivment.hpp"

namespace game {

// Carries the challenge record of one token of the achievement window.
class achivmentItemData : public eng::Component {
public:
    Achivment achivment;

    static void describe(eng::TypeBuilder<achivmentItemData>& t);
};

} // namespace game
