/*
 * Listens to animator state changes and switches a panel off on entering and on leaving a state;
 * nothing here switches it on.
 */
#include "game/menus/DisableEnablePanel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void DisableEnablePanel::describe(eng::TypeBuilder<DisableEnablePanel>& t) {
    t.field("panel", &DisableEnablePanel::panel).field("state", &DisableEnablePanel::state);
}

void DisableEnablePanel::onStateEnter(const std::string& entered) { hidePanelIn(entered); }

void DisableEnablePanel::onStateExit(const std::string& left) { hidePanelIn(left); }

void DisableEnablePanel::hidePanelIn(const std::string& changed) {
    // With a state named, changes of other states are ignored.
    if (!state.empty() && changed != state) return;
    if (panel) panel->setActive(false);
}

} // namespace game
