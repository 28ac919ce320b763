#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// Lays the active children of a scroll view's content out in rows from the top-left, and
// makes the content as tall as its rows so that the list scrolls to its last row.
class TokenGridLayout : public eng::Component {
public:
    int columns = 4;
    eng::Vec2 cellSize{160.f, 160.f};
    eng::Vec2 spacing{20.f, 20.f};
    float padding = 20.f;

    static void describe(eng::TypeBuilder<TokenGridLayout>& t);

    void LateUpdate() override;
};

} // namespace game
