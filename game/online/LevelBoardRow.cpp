#include "game/online/LevelBoardRow.hpp"

#include "engine/reflect/TypeBuilder.hpp"
#include "game/online/LevelBoardView.hpp"

namespace game {

void LevelBoardRow::describe(eng::TypeBuilder<LevelBoardRow>& t) {
    t.field("view", &LevelBoardRow::view).field("entryId", &LevelBoardRow::entryId).operation("watch", &LevelBoardRow::watch);
}

void LevelBoardRow::watch() {
    if (view && !entryId.empty()) view->watch(entryId);
}

} // namespace game
