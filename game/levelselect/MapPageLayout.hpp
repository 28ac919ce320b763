#pragma once
#include "engine/core/Component.hpp"

namespace game {

// Lines the pages of the map strip up side by side, one page width apart, so that each
// page turn of the swiper lands exactly on the next page whatever the screen's shape.
class MapPageLayout : public eng::Component {
public:
    void Awake() override;
};

} // namespace game
