/*
 * Recomputes the whole grid in each LateUpdate from the current children and fields, so a child
 * switched on or off moves the others without any notification. Cells are placed first and counted
 * on the way; that count then gives the content's height.
 */
#include "game/achievements/TokenGridLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace game {

void TokenGridLayout::describe(eng::TypeBuilder<TokenGridLayout>& t) {
    t.field("columns", &TokenGridLayout::columns)
        .field("cellSize", &TokenGridLayout::cellSize)
        .field("spacing", &TokenGridLayout::spacing)
        .field("padding", &TokenGridLayout::padding);
}

void TokenGridLayout::LateUpdate() {
    auto* content = getComponent<eng::RectTransform>();
    if (!content) return;
    // A column count of zero or less becomes one, which keeps the division and remainder below
    // valid.
    const int perRow = std::max(columns, 1);
    const float rowWidth = perRow * cellSize.x + (perRow - 1) * spacing.x;
    int placed = 0;
    for (eng::GameObject* child : gameObject().children()) {
        auto* cell = child->activeSelf() ? child->getComponent<eng::RectTransform>() : nullptr;
        if (!cell) continue;
        const int column = placed % perRow;
        const int row = placed / perRow;
        // Centred across the content's width, hanging from its top edge.
        cell->setAnchors({0.5f, 1.f}, {0.5f, 1.f});
        cell->setPivot({0.5f, 0.5f});
        cell->setSizeDelta(cellSize);
        // With the default sizes a row is 700 wide, so column centres run from -350 + 80 = -270 in
        // steps of 180 to 270, and the first row's centre lies 100 below the top.
        cell->setAnchoredPosition({-rowWidth * 0.5f + cellSize.x * 0.5f + column * (cellSize.x + spacing.x),
                                   -(padding + cellSize.y * 0.5f + row * (cellSize.y + spacing.y))});
        // Counts placed cells, not children, so inactive ones leave no hole.
        ++placed;
    }
    // Rounds up: 5 cells in 4 columns give (5 + 3) / 4 = 2 rows and a default height of 40 + 320 +
    // 20 = 380.
    const int rows = (placed + perRow - 1) / perRow;
    const float height = 2.f * padding + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
    content->setSizeDelta({content->sizeDelta().x, height});
}

} // namespace game
