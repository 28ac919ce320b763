#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {
class RectTransform;
}

namespace game {

class screenIndexScript;

// The row of page indicators under the map: it lines them up and lights the current page.
class ScreenIndexDisplayScript : public eng::Component {
public:
    // Spacing of the indicators, in the row's own units.
    static constexpr float kSpacing = 30.f;

    std::vector<eng::Handle<screenIndexScript>> displays;
    // Every layout box under the row, the row's own first.
    std::vector<eng::Handle<eng::RectTransform>> indexPositions;

    static void describe(eng::TypeBuilder<ScreenIndexDisplayScript>& t);

    void Start() override;

    void setCurrentScreen(int screenNumber);

private:
    void layOut();
};

} // namespace game
