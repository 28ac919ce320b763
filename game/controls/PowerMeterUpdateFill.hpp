#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Image;
}

namespace game {

// The cannon's power meter: while `repeat` is on it fills and empties for ever, one sweep
// taking `waitTime` ÷ `speed` seconds, so the player times the drop of the ammunition.
class PowerMeterUpdateFill : public eng::Component {
public:
    eng::Handle<eng::Image> myImage;
    float speed = 2.f;
    float waitTime = 5.f;
    bool repeat = false;

    static void describe(eng::TypeBuilder<PowerMeterUpdateFill>& t);

    void Start() override;

    // One sweep of the fill from `start` to `end`, a step each frame, landing on `end`.
    eng::Routine ChangeFill(float start, float end, float time);

private:
    eng::Routine cycle();
};

} // namespace game
