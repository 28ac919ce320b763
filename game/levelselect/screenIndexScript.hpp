#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Image;
}

namespace game {

// One page indicator of the map: lit for the current page, dim for the others.
class screenIndexScript : public eng::Component {
public:
    eng::SpriteName active;
    eng::SpriteName inactive;
    eng::Handle<eng::Image> stateDisplay;

    static void describe(eng::TypeBuilder<screenIndexScript>& t);

    void Start() override;

    void setStatus(bool isActive);
};

} // namespace game
