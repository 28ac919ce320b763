#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {
class Image;
}

namespace game {

// The picture behind the map: one per page.
class levelSelectionBackgroundControl : public eng::Component {
public:
    eng::Handle<eng::Image> background;
    // Page n's picture at index n - 1.
    std::vector<eng::SpriteName> backGroundArray;

    static void describe(eng::TypeBuilder<levelSelectionBackgroundControl>& t);

    void setCurrentBackGround(int screenNumber);
};

} // namespace game
