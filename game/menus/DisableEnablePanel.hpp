#pragma once
#include "engine/anim/AnimatorStateListener.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>

namespace game {

// Hides `panel` when its object's animator enters `state`, and again when it leaves it.
class DisableEnablePanel : public eng::Component, public eng::AnimatorStateListener {
public:
    eng::Handle<eng::GameObject> panel;
    // The animator state this behaviour belongs to; empty hears every state.
    std::string state;

    static void describe(eng::TypeBuilder<DisableEnablePanel>& t);

    void onStateEnter(const std::string& entered) override;
    void onStateExit(const std::string& left) override;

private:
    void hidePanelIn(const std::string& changed);
};

} // namespace game
