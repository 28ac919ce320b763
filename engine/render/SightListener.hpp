#pragma once
#include "engine/core/Component.hpp"

namespace eng {

// A component that hears when its object drops out of the main camera's sight (see
// VisibilitySystem). Only objects holding one are watched, so drawables nobody listens for
// cost nothing.
class SightListener : public Component {
public:
    virtual void OnBecameInvisible() = 0;
};

} // namespace eng
