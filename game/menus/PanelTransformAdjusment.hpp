#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// A full-screen page of a row of pages: as large as the screen, and `index` screens to the
// right of the first page.
class PanelTransformAdjusment : public eng::Component {
public:
    // The page's place in the row: 0, 1, 2, ...
    int index = 0;

    static void describe(eng::TypeBuilder<PanelTransformAdjusment>& t);

    void Start() override;
};

} // namespace game
