#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Image;
}

namespace game {

class CannonMovment;

// The cannon's loader: a piece of ammunition that drops in is used up and fires the cannon
// with the power the meter shows at that moment.
class ReloaderScript : public eng::Component {
public:
    eng::Handle<CannonMovment> Cannon;
    eng::Handle<eng::Image> fillImage;
    float firePower = 500.f;

    static void describe(eng::TypeBuilder<ReloaderScript>& t);

    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

} // namespace game
