#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// The win panel's move count, written as a plain whole number.
class winGameNumOfMovesUpdate : public eng::Component {
public:
    static void describe(eng::TypeBuilder<winGameNumOfMovesUpdate>& t);

    void updateMoves(int amountOfMoves);
};

} // namespace game
