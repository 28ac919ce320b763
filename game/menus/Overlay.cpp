#include "game/menus/Overlay.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

void Overlay::Update() {
    const eng::Vec3 rise = transform().up() * (kRiseSpeed * eng::Time::deltaTime());
    // An interface element is placed by its anchored position, in the canvas' units.
    if (auto* rect = getComponent<eng::RectTransform>()) rect->setAnchoredPosition(rect->anchoredPosition() + rise.xy());
    else transform().translate(rise);
}

} // namespace game
