#include "game/play/winGameNumOfMovesUpdate.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void winGameNumOfMovesUpdate::describe(eng::TypeBuilder<winGameNumOfMovesUpdate>& t) {
    t.operation("updateMoves", &winGameNumOfMovesUpdate::updateMoves);
}

void winGameNumOfMovesUpdate::updateMoves(int amountOfMoves) {
    if (auto* label = gameObject().getComponent<eng::Text>()) label->text = std::to_string(amountOfMoves);
}

} // namespace game
