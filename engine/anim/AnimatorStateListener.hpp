#pragma once
#include <string>

namespace eng {

// Implemented by a component that wants to hear its object's animator change state: each
// change calls onStateExit with the state left, then onStateEnter with the state entered.
class AnimatorStateListener {
public:
    virtual ~AnimatorStateListener() = default;
    virtual void onStateEnter(const std::string& /*state*/) {}
    virtual void onStateExit(const std::string& /*state*/) {}
};

} // namespace eng
