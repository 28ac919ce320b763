#include "game/play/StarCounterAndTrophyDisplayScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/Data.hpp"

namespace game {
namespace {
constexpr int kFirstThirtyLast = 31; // build index of level 30
}

void StarCounterAndTrophyDisplayScript::describe(eng::TypeBuilder<StarCounterAndTrophyDisplayScript>& t) {
    t.field("totalStarcount", &StarCounterAndTrophyDisplayScript::totalStarcount);
}

void StarCounterAndTrophyDisplayScript::Awake() {
    text = gameObject().getComponent<eng::Text>();
    // Computed even when the object has no Text, and replaces any value the field held before.
    totalStarcount = Data::sumOfLevelStars(Data::kFirstLevel, kFirstThirtyLast);
    if (text) text->text = "Stars: " + std::to_string(totalStarcount);
}

} // namespace game
