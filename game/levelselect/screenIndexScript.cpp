#include "game/levelselect/screenIndexScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"

namespace game {

void screenIndexScript::describe(eng::TypeBuilder<screenIndexScript>& t) {
    t.field("active", &screenIndexScript::active)
        .field("inactive", &screenIndexScript::inactive)
        .operation("setStatus", &screenIndexScript::setStatus);
}

void screenIndexScript::Start() { stateDisplay = getComponent<eng::Image>(); }

void screenIndexScript::setStatus(bool isActive) {
    // A status that arrives before Start has found the image is dropped, not remembered.
    if (stateDisplay) stateDisplay->sprite = isActive ? active : inactive;
}

} // namespace game
