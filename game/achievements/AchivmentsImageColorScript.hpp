#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Image;
}

namespace game {

// Colours a token's picture as unlocked (its own colours) or locked (dark and dim).
class AchivmentsImageColorScript : public eng::Component {
public:
    eng::Handle<eng::Image> image;
    eng::Color unlockColor = eng::Color::rgb255(255, 255, 255, 255);
    eng::Color lockColor = eng::Color::rgb255(39, 39, 39, 240);

    static void describe(eng::TypeBuilder<AchivmentsImageColorScript>& t);

    void setUnLock();
    void setLock();
};

} // namespace game
