#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Vec2.hpp"

// A test fixture for touch: while the pointer is held after a press that began on this
// object's collider, the object follows the pointer in world space, keeping the spot
// where it was picked up under the finger.
class PointerFollower : public eng::Component {
public:
    void Update() override;

private:
    bool following_ = false;
    eng::Vec2 grip_; // from the pointer to the object's position
};
