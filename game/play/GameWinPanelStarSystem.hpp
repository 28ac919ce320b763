#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Image;
}

namespace game {

// The win panel's star picture: none, one, two or three stars.
class GameWinPanelStarSystem : public eng::Component {
public:
    eng::SpriteName noStar;
    eng::SpriteName oneStar;
    eng::SpriteName twoStar;
    eng::SpriteName threeStar;
    eng::Handle<eng::Image> currentStarDisplay;

    static void describe(eng::TypeBuilder<GameWinPanelStarSystem>& t);

    void setNumOfStars(int i);
};

} // namespace game
